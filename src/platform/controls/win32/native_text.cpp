/*
 * Converts text between a code page's bytes and UTF-16, asking the system first for the length and
 * then for the characters.
 */
#include "native_text.h"

namespace velkoran {

std::u16string DecodeBytes(std::string_view bytes, UINT code_page) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // Given an explicit size, it counts no terminating null: bytes D0 96 give 1 in UTF-8, 2 in
    // Windows-1251.
    const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(code_page, 0, bytes.data(), size, text.data(), length);
    return Utf16(text);
}

std::string EncodeText(std::u16string_view text, UINT code_page) {
    if (text.empty()) return {};
    const std::wstring wide = Wide(text);
    const int size = static_cast<int>(wide.size());
    // The last two arguments must be null for CP_UTF8, or the call fails.
    const int length = WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(code_page, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace velkoran
