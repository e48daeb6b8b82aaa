// Test seam: the program file a test program stands in for, so that the application title,
// which the program derives from its file's name, comes out as the real program's.
#pragma once

#include <string>

namespace velkoran::seam {

// From the next Application->Initialize() on, the title derives from `path` (path bytes)
// as from the running program's file.
void StandInForProgramFile(const std::string& path);

}  // namespace velkoran::seam
