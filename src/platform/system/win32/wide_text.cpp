#include "wide_text.h"

#include <windows.h>

#include "system/utf8.h"

namespace velkoran {

std::wstring WideOf(std::string_view utf8) {
    const std::u16string utf16 = Utf16Of(utf8);
    return {utf16.begin(), utf16.end()};
}

std::string Utf8Of(std::wstring_view wide) { return Utf8Of(std::u16string(wide.begin(), wide.end())); }

std::wstring WideOfCodePage(std::string_view text, unsigned code_page) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string AnsiOf(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // Without this flag the conversion writes a look-alike ("U" for "Ü"), which can name
    // another file; with it the system's default character, "?", stands in.
    const DWORD flags = WC_NO_BEST_FIT_CHARS;
    const int length = ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

}  // namespace velkoran
