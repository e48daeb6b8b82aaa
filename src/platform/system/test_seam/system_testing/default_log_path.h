// Test seam: the default log path set by the test.
#pragma once

#include <optional>
#include <string>

namespace velkoran {

// While set, DefaultLogPath() gives this instead, so that tests on Windows do not share
// the one log at the drive's root.
void SetDefaultLogPathForTesting(std::optional<std::string> path);

}  // namespace velkoran
