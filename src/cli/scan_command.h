// One invocation's scan: every PATH in one run, with one log, and the exit status.
#pragma once

#include "options.h"
#include "system/failure.h"

namespace velkoran::cli {

inline constexpr int kExitAllRead = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// The status a shell gives a program ended by a broken pipe, which is what a reader that
// went away means here too.
inline constexpr int kExitReaderGone = 141;

int RunScanCommand(const Options& options);

// The exit status for a failure that ended the program: a request to stop gives its own,
// any other failure 1.
int ExitStatusOf(const Failure& failure);

}  // namespace velkoran::cli
