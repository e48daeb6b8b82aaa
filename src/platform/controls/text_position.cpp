/*
 * Finds where text inserted at a position ends, counting only \n as a line break.
 */
#include "controls/text_position.h"

namespace velkoran {

TextPosition EndOfInserted(TextPosition at, std::u16string_view text) {
    const std::size_t last_break = text.rfind(u'\n');
    if (last_break == std::u16string_view::npos) return {at.line, at.column + static_cast<int>(text.size())};
    int breaks = 0;
    for (const char16_t c : text) breaks += c == u'\n';
    return {at.line + breaks, static_cast<int>(text.size() - last_break - 1)};
}

}  // namespace velkoran
