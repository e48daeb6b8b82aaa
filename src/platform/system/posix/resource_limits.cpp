/*
 * Calls resources tight when fewer than 64 descriptors are allowed, when address space or data
 * size is limited, or when a limit cannot be read.
 */
#include "system/resource_limits.h"

#include <sys/resource.h>

#include <initializer_list>

namespace velkoran {

bool ResourcesAreTight() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 64) return true;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA})
        if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return true;
    return false;
}

}  // namespace velkoran
