/*
 * Gives the system's log path unless an override is set; setting an empty optional brings the
 * system's path back.
 */
#include "system/default_log_path.h"

#include "system_default_log_path.h"

namespace velkoran {

namespace {

std::optional<std::string>& DefaultLogPathOverride() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

// The argument is evaluated first, so the system's path is worked out even under an override.
std::string DefaultLogPath() { return DefaultLogPathOverride().value_or(SystemDefaultLogPath()); }

void SetDefaultLogPathForTesting(std::optional<std::string> path) { DefaultLogPathOverride() = std::move(path); }

}  // namespace velkoran
