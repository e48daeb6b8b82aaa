// What a path the user gave names, before a scan starts from it.
#pragma once

#include <string>

namespace velkoran {

// `path` as a scan starts from it: on Windows a drive letter alone ("t:") means that
// drive's current folder, as the system's own commands take it, and gives that folder's
// full path; any other path stays as it was given.
std::string StartPath(const std::string& path);

// Whether `path` names a folder (or a link to one) that a walk can start from.
bool NamesFolder(const std::string& path);

}  // namespace velkoran
