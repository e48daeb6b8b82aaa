// The Windows half keeps paths as UTF-8 and hands the system UTF-16 as wchar_t, converted
// as system/utf8.h does, lone surrogates and all.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

std::wstring WideOf(std::string_view utf8);
std::string Utf8Of(std::wstring_view wide);
// `text` in code page `code_page`, as UTF-16.
std::wstring WideOfCodePage(std::string_view text, unsigned code_page);
// `wide` in the system's ANSI code page, "?" standing for a character the code page cannot
// hold.
std::string AnsiOf(std::wstring_view wide);

}  // namespace velkoran
