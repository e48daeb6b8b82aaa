// The words of the command line, as the program keeps text inside: on Windows the system
// hands them over in UTF-16, and a name the ANSI code page cannot hold must still arrive
// whole.
#pragma once

#include <string>
#include <vector>

namespace velkoran {

// The program's name first, then its arguments.
std::vector<std::string> CommandLineWords(int argc, char** argv);

}  // namespace velkoran
