// Where the log goes until the user picks another file.
#pragma once

#include <string>

namespace velkoran {

// "c:\log.txt" on Windows. On POSIX that name would become a file with a backslash in
// the working folder, so it is "log.txt" in the user's home folder, as an absolute path.
std::string DefaultLogPath();

}  // namespace velkoran
