// The process's current folder, where the folder list and the drive selector start.
#pragma once

#include <string>

namespace velkoran {

// "/" when the current folder cannot be named (it has been removed).
std::string CurrentFolder();

}  // namespace velkoran
