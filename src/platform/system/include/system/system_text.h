// The operating system's own wording for an error number.
#pragma once

#include <string>

namespace velkoran {

std::string SystemErrorText(int err);

}  // namespace velkoran
