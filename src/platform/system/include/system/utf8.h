// UTF-8 as the system layer reads and writes it: leniently, so that whatever bytes come in
// give some characters and never an error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkoran {

// The character at `i`, moving `i` past it; a sequence cut short takes what it has.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);

// UTF-16, as Windows names files, and back. A name may hold a lone surrogate, which UTF-8
// proper cannot carry, so both directions carry it as its own three-byte sequence: every
// name the system gives comes back to it unchanged.
std::u16string Utf16Of(std::string_view utf8);
std::string Utf8Of(std::u16string_view utf16);

}  // namespace velkoran
