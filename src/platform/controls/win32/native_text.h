// Conversions between the bytes the program keeps (Windows-1251 program text, UTF-8 paths)
// and the UTF-16 characters every wide Win32 call takes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "system/utf8.h"

namespace velkoran {

// Windows-1251, which the program's own texts are written in.
inline constexpr UINT kProgramCodePage = 1251;

std::u16string DecodeBytes(std::string_view bytes, UINT code_page);
std::string EncodeText(std::u16string_view text, UINT code_page);

// wchar_t is 16 bits wide here, as the UTF-16 the peers are handed.
inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string Utf16(std::wstring_view text) { return {text.begin(), text.end()}; }

// As the system layer converts paths, so that a name holding a lone surrogate still names
// its file.
inline std::wstring WidePath(std::string_view utf8) { return Wide(Utf16Of(utf8)); }
inline std::string PathBytes(std::wstring_view text) { return Utf8Of(Utf16(text)); }

}  // namespace velkoran
