// One of this process's own resource limits lowered for a scope, the way `ulimit` in a
// shell lowers it, for faults that the engine meets inside the test process.
#pragma once

#include <sys/resource.h>

namespace velkoran::fixtures {

class LoweredLimit {
public:
    LoweredLimit(int resource, rlim_t value) : resource_(resource) {
        ::getrlimit(resource_, &saved_);
        const rlimit lowered{value, saved_.rlim_max};
        ::setrlimit(resource_, &lowered);
    }
    ~LoweredLimit() { ::setrlimit(resource_, &saved_); }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    int resource_;
    rlimit saved_{};
};

}  // namespace velkoran::fixtures
