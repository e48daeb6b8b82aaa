/*
 * Copies the argc words of argv byte for byte, without conversion.
 */
#include "system/command_line.h"

namespace velkoran {

std::vector<std::string> CommandLineWords(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace velkoran
