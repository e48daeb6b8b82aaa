#include "system/control_bytes.h"

#include <algorithm>

namespace velkoran {

// Every path of a scan passes through here, and nearly none holds a control byte: the
// spans between them are copied whole.
std::string EscapeControlBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto is_control = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    };
    std::string escaped;
    escaped.reserve(text.size());
    for (auto from = text.begin();;) {
        const auto at = std::find_if(from, text.end(), is_control);
        escaped.append(from, at);
        if (at == text.end()) return escaped;
        const auto b = static_cast<unsigned char>(*at);
        escaped += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
        from = at + 1;
    }
}

}  // namespace velkoran
