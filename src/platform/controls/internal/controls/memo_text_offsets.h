// A memo's text as assistive technology counts it: one string, the lines joined by "\n",
// a place in it an offset in UTF-16 code units. Each line's offset is counted once and
// kept, so that a screen reader asking for the caret in a text of a million lines does
// not count them all again; lines the program appends keep every offset before them.
#pragma once

#include <vector>

#include "memo_document.h"
#include "memo_observer.h"
#include "text_position.h"

namespace velkoran {

// A stretch of the text, `from` up to but not including `to`.
struct TextSpan {
    int from = 0;
    int to = 0;
    bool operator==(const TextSpan&) const = default;
};

class MemoTextOffsets final : public MemoObserver {
public:
    explicit MemoTextOffsets(const MemoDocument& document) : document_(document) {}

    // The text changed from `line` on: the offsets counted past it no longer hold. As an
    // observer of the memo's editor it forgets what each change of the text touched; an
    // edit moves the offsets counted after it instead, so that typing near the top of a
    // long text does not count all the lines below again.
    void Forget(int line);
    void TextInserted(TextPosition from, TextPosition /*to*/) override { Forget(from.line); }
    void TextCleared() override { Forget(0); }
    void TextEdited(const TextChange& change) override;

    int Length() const { return OffsetOf(document_.End()); }
    // `position` must lie in the text; an offset is clamped to it.
    int OffsetOf(TextPosition position) const;
    TextPosition PositionOf(int offset) const;

    // What holds `offset`: its code point (a line break counts as one); its line with the
    // line break that ends it; a run of word characters (as InWord tells them), or of
    // anything else up to the line's end, or the line break alone. An offset at the very
    // end gives an empty span there.
    TextSpan CharacterAround(int offset) const;
    TextSpan LineAround(int offset) const;
    TextSpan WordAround(int offset) const;

private:
    // Counts the offsets of the lines up to `line`, if not done already.
    void CountTo(int line) const;

    const MemoDocument& document_;
    // The offset at which each line starts, for the lines counted so far.
    mutable std::vector<int> starts_{0};
};

}  // namespace velkoran
