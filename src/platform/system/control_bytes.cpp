/*
 * Spells control bytes out as hex in one pass over the text.
 */
#include "system/control_bytes.h"

namespace velkoran {

std::string EscapeControlBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and bytes from 0x80 up would then count as below 0x20: 0x0A
        // becomes \x0A, while 0xD0 stays.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            escaped += "\\x";
            escaped += kHex[b >> 4];
            escaped += kHex[b & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace velkoran
