#include "controls/memo_words.h"

namespace velkoran {

namespace {

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool InWord(char16_t unit) {
    if (unit < 0x80)
        return (unit >= u'0' && unit <= u'9') || ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') || unit == u'_';
    // Past ASCII, letters and digits but for the Latin-1 signs, the general punctuation and
    // symbol blocks, the CJK marks, the full-width ASCII signs and the surrogates.
    const bool sign = unit < 0xC0 || unit == 0xD7 || unit == 0xF7 || (unit >= 0x2000 && unit <= 0x2BFF) ||
                      (unit >= 0x3000 && unit <= 0x303F) || (unit >= 0xD800 && unit <= 0xDFFF) ||
                      (unit >= 0xFE30 && unit <= 0xFE4F) || (unit >= 0xFF00 && unit <= 0xFF0F) ||
                      (unit >= 0xFF1A && unit <= 0xFF20);
    return !sign;
}

// A pair counts as two units, but a surrogate without its partner as one, so the step moves on
// through malformed text too.
int PreviousCodePoint(std::u16string_view text, int column) {
    if (column <= 0) return 0;
    return column - (column >= 2 && IsLow(text[column - 1]) && IsHigh(text[column - 2]) ? 2 : 1);
}

int NextCodePoint(std::u16string_view text, int column) {
    const int length = static_cast<int>(text.size());
    if (column >= length) return length;
    return column + (IsHigh(text[column]) && column + 1 < length && IsLow(text[column + 1]) ? 2 : 1);
}

// From the start of "foo, bar" the word steps stop at 3, 5 and 8, and backwards from 8 at 5, 3 and
// 0. A forward word step reads the unit at `column`, which must therefore lie before the end.
int StepInText(std::u16string_view text, int column, bool next, bool words) {
    if (!words) return next ? NextCodePoint(text, column) : PreviousCodePoint(text, column);
    const int length = static_cast<int>(text.size());
    if (next) {
        const bool word = InWord(text[column]);
        while (column < length && text[column] != u' ' && InWord(text[column]) == word) ++column;
        while (column < length && text[column] == u' ') ++column;
        return column;
    }
    while (column > 0 && text[column - 1] == u' ') --column;
    if (column == 0) return 0;
    const bool word = InWord(text[column - 1]);
    while (column > 0 && text[column - 1] != u' ' && InWord(text[column - 1]) == word) --column;
    return column;
}

// The word may touch the column from either side: column 3 of "foo bar" gives 0 to 3. With no word
// there it takes the one code point that follows, or nothing at the end.
std::pair<int, int> WordAround(std::u16string_view text, int column) {
    const int length = static_cast<int>(text.size());
    int from = column, to = column;
    while (to < length && InWord(text[to])) ++to;
    while (from > 0 && InWord(text[from - 1])) --from;
    if (from == to && to < length) to = NextCodePoint(text, to);
    return {from, to};
}

std::u16string FoldLineEnds(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Drops the carriage return of a pair and lets the line feed that follows stand for both,
        // so "a\r\nb\rc" becomes "a\nb\nc".
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        folded += unit == u'\r' || unit == 0x2028 || unit == 0x2029 ? u'\n' : unit;
    }
    return folded;
}

}  // namespace velkoran
