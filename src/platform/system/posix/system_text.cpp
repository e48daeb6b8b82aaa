/*
 * Gives the C library's message for an errno, copied into a string.
 */
#include "system/system_text.h"

#include <cstring>

namespace velkoran {

std::string SystemErrorText(int err) { return std::strerror(err); }

}  // namespace velkoran
