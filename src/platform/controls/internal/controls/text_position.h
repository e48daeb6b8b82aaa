// A place in a memo's text: a line, and a column counted in UTF-16 code units.
#pragma once

#include <compare>
#include <string_view>

namespace velkoran {

struct TextPosition {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// Where `text`, inserted at `at`, ends; its lines are separated by "\n".
TextPosition EndOfInserted(TextPosition at, std::u16string_view text);

}  // namespace velkoran
