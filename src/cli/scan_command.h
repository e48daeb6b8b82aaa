// One invocation's scan: every PATH in one run, with one log, and the exit status.
#pragma once

#include "options.h"

namespace velkoran::cli {

inline constexpr int kExitAllRead = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunScanCommand(const Options& options);

}  // namespace velkoran::cli
