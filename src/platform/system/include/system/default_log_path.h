// Where the log goes until the user picks another file.
#pragma once

#include <optional>
#include <string>

namespace velkoran {

// "c:\log.txt" on Windows. On POSIX that name would become a file with a backslash in
// the working folder, so it is "log.txt" in the user's home folder, as an absolute path.
std::string DefaultLogPath();

// Test seam: while set, DefaultLogPath() gives this instead, so that tests on Windows do
// not share the one log at the drive's root.
void SetDefaultLogPathForTesting(std::optional<std::string> path);

}  // namespace velkoran
