// Where a test names the program file that the application title derives from: a test
// program's own file name says nothing of the program it stands in for.
#pragma once

#include <optional>
#include <string>

namespace velkoran {

// The program file's path bytes the next TApplication::Initialize() takes in place of the
// running program's, or none.
std::optional<std::string>& ProgramFileSeam();

}  // namespace velkoran
