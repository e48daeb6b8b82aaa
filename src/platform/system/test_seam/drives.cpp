/*
 * Stores the drive override; an empty list still overrides, nullopt does not.
 */
#include "system_testing/drives.h"

#include "test_hooks.h"

namespace velkoran {

void SetDrivesForTesting(std::optional<std::vector<TDrive>> drives) { DrivesOverride() = std::move(drives); }

}  // namespace velkoran
