// Runs the built velkoran-scan in a child process, optionally under a lowered resource
// limit, and collects its exit status and both output streams.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace velkoran::testing {

struct ResourceLimit {
    int resource;  // RLIMIT_AS, RLIMIT_NOFILE, ...
    rlim_t value;
};

struct ScannerOutcome {
    int status = -1;  // exit status; -1 for a child that did not exit by itself
    std::string out;
    std::string err;
};

ScannerOutcome RunScannerChild(const std::vector<std::string>& args,
                               std::optional<ResourceLimit> limit = std::nullopt);

}  // namespace velkoran::testing
