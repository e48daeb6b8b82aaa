#include "controls/memo_text_offsets.h"

#include <algorithm>

#include "controls/memo_words.h"

namespace velkoran {

// Keeps the starts up to and including `line`, as a change within a line doesn't move its own
// start. At least one entry stays, which CountTo() needs to count on from.
void MemoTextOffsets::Forget(int line) {
    starts_.resize(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(line, 0)) + 1, 1, starts_.size()));
}

void MemoTextOffsets::TextEdited(const TextChange& change) {
    const auto breaks = [](const std::u16string& text) { return static_cast<int>(std::ranges::count(text, u'\n')); };
    const int line = change.at.line;
    const int first_after = line + breaks(change.removed) + 1;
    // No start after the edit is cached, so there is nothing to shift and later lookups count the
    // rest.
    if (static_cast<int>(starts_.size()) <= first_after) return Forget(line);
    // The lines after the edit keep their lengths and move by what it added or took away;
    // the lines it inserted start after each of its line breaks.
    const int moved = static_cast<int>(change.inserted.size()) - static_cast<int>(change.removed.size());
    std::vector<int> starts(starts_.begin(), starts_.begin() + line + 1);
    const int at = starts_[line] + change.at.column;
    for (std::size_t i = 0; i < change.inserted.size(); ++i)
        if (change.inserted[i] == u'\n') starts.push_back(at + static_cast<int>(i) + 1);
    for (auto after = starts_.begin() + first_after; after != starts_.end(); ++after) starts.push_back(*after + moved);
    starts_ = std::move(starts);
}

void MemoTextOffsets::CountTo(int line) const {
    // Lines past the end of a text that shrank cannot be asked for; a text that shrank and
    // grew again was forgotten in between.
    while (static_cast<int>(starts_.size()) <= line) {
        const int counted = static_cast<int>(starts_.size()) - 1;
        // The 1 is the line break: lines of 4 and 3 units give the starts 0, 5 and 9.
        starts_.push_back(starts_.back() + document_.LineLength(counted) + 1);
    }
}

int MemoTextOffsets::OffsetOf(TextPosition position) const {
    CountTo(position.line);
    return starts_[position.line] + position.column;
}

TextPosition MemoTextOffsets::PositionOf(int offset) const {
    const int last = document_.LineCount() - 1;
    CountTo(last);
    offset = std::clamp(offset, 0, starts_[last] + document_.LineLength(last));
    // The last line that starts at or before the offset.
    const auto after = std::upper_bound(starts_.begin(), starts_.begin() + last + 1, offset);
    const int line = static_cast<int>(after - starts_.begin()) - 1;
    return {line, offset - starts_[line]};
}

TextSpan MemoTextOffsets::CharacterAround(int offset) const {
    const TextPosition at = PositionOf(offset);
    const int start = OffsetOf({at.line, 0});
    const std::u16string text = document_.LineText(at.line);
    const bool last = at.line == document_.LineCount() - 1;
    const int to =
        at.column < static_cast<int>(text.size()) ? NextCodePoint(text, at.column) : at.column + (last ? 0 : 1);
    return {start + at.column, start + to};
}

TextSpan MemoTextOffsets::LineAround(int offset) const {
    const TextPosition at = PositionOf(offset);
    const int start = OffsetOf({at.line, 0});
    const bool last = at.line == document_.LineCount() - 1;
    const int end = start + document_.LineLength(at.line) + (last ? 0 : 1);
    // For a last line of 3 units starting at 9, offset 10 gives 9 to 12, but offset 12 gives the
    // empty span at 12.
    return last && offset >= end ? TextSpan{end, end} : TextSpan{start, end};
}

TextSpan MemoTextOffsets::WordAround(int offset) const {
    const TextPosition at = PositionOf(offset);
    const std::u16string text = document_.LineText(at.line);
    const int length = static_cast<int>(text.size());
    const int start = OffsetOf({at.line, 0});
    // A line's end yields its break alone, which also keeps the lookup below within the text.
    if (at.column == length) {
        const bool last = at.line == document_.LineCount() - 1;
        return {start + length, start + length + (last ? 0 : 1)};
    }
    // Units that aren't in words form runs too: in "ab, cd" column 2 gives the comma and the
    // space, 2 to 4.
    const bool word = InWord(text[at.column]);
    int from = at.column, to = at.column;
    while (from > 0 && InWord(text[from - 1]) == word) --from;
    while (to < length && InWord(text[to]) == word) ++to;
    return {start + from, start + to};
}

}  // namespace velkoran
