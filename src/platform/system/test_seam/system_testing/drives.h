// Test seam: the drives a user can pick from, set by the test.
#pragma once

#include <optional>
#include <vector>

#include "system/drives.h"

namespace velkoran {

// While set, Drives() gives these instead of the mounted file systems.
void SetDrivesForTesting(std::optional<std::vector<TDrive>> drives);

}  // namespace velkoran
