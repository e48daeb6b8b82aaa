/*
 * Returns a start path unchanged, and tells whether a path, links followed, names an existing
 * folder.
 */
#include "system/start_path.h"

#include <sys/stat.h>

namespace velkoran {

std::string StartPath(const std::string& path) { return path; }

bool NamesFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace velkoran
