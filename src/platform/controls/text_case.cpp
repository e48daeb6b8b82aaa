/*
 * Lowers text one UTF-16 unit at a time by fixed offsets, so its length never changes and units
 * outside the listed ranges stay as they are. Comparison lowers copies of both texts and orders
 * them by code unit.
 */
#include "text_case.h"

#include <algorithm>

namespace velkoran {

namespace {

char16_t Lower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);  // À..Þ, not ×
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);             // А..Я
    // U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);             // Ѐ..Џ
    return c;
}

}  // namespace

std::u16string LowerCase(std::u16string text) {
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    return text;
}

int CompareIgnoringCase(const std::u16string& a, const std::u16string& b) { return LowerCase(a).compare(LowerCase(b)); }

}  // namespace velkoran
