/*
 * Moves the test's path into the shared override; an empty optional clears it.
 */
#include "system_testing/default_log_path.h"

#include "test_hooks.h"

namespace velkoran {

void SetDefaultLogPathForTesting(std::optional<std::string> path) { DefaultLogPathOverride() = std::move(path); }

}  // namespace velkoran
