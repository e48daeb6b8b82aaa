#include "controls_testing/program_file.h"

#include "program_file_seam.h"

namespace velkoran::seam {

void StandInForProgramFile(const std::string& path) { ProgramFileSeam() = path; }

}  // namespace velkoran::seam
