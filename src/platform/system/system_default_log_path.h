// The system's own place for the log, which each half names; the layer's DefaultLogPath()
// gives it unless a test has named another.
#pragma once

#include <string>

namespace velkoran {

std::string SystemDefaultLogPath();

}  // namespace velkoran
