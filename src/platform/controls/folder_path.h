// Folder paths as the folder list builds them, with the system's separator: a drive's
// root ("/", "C:\") ends in the separator, every other folder does not.
#pragma once

#include <string>
#include <vector>

namespace velkoran {

// An absolute path without ".", "..", doubled or trailing separators; a relative one is
// taken from `base`.
std::string CleanPath(const std::string& path, const std::string& base);
std::string JoinPath(const std::string& folder, const std::string& name);
// The names of the folders below `root` on the way to `folder`.
std::vector<std::string> PathParts(const std::string& folder, const std::string& root);

}  // namespace velkoran
