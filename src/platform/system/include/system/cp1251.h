// The program's texts are Windows-1251 bytes; the screen and stdout want Unicode.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

// Every byte maps to one character; 0x98, unassigned in the code page, maps to U+0098.
std::u32string Cp1251ToUnicode(std::string_view bytes);
std::string Cp1251ToUtf8(std::string_view bytes);
// Characters outside the code page become "?".
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace velkoran
