// The program's own texts are Windows-1251 bytes; the sources spell them in UTF-8 so that
// they can be read.
#pragma once

#include <string>
#include <string_view>

#include "system/cp1251.h"

namespace velkoran {

inline std::string Cp1251Text(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace velkoran
