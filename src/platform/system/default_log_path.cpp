#include "system/default_log_path.h"

#include "system_default_log_path.h"
#include "test_hooks.h"

namespace velkoran {

std::optional<std::string>& DefaultLogPathOverride() {
    static std::optional<std::string> path;
    return path;
}

// The argument is evaluated first, so the system's path is worked out even under an override.
std::string DefaultLogPath() { return DefaultLogPathOverride().value_or(SystemDefaultLogPath()); }

}  // namespace velkoran
