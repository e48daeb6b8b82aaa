// Where the keys that move a memo's caret take it, the same on every toolkit: the toolkit's
// widget says only where its characters stand on screen and how many rows it shows.
#pragma once

#include <optional>

#include "memo_document.h"
#include "text_position.h"

namespace velkoran {

enum class CaretMotion {
    kNextCharacter,
    kPreviousCharacter,
    kNextWord,
    kPreviousWord,
    kLineDown,
    kLineUp,
    kPageDown,
    kPageUp,
    kLineStart,
    kLineEnd,
    kTextStart,
    kTextEnd,
};

// The memo's text as its widget shows it.
class MemoLayout {
public:
    // The caret's next or previous place within `line` from `column`: between characters as
    // the user sees them, or at a word's start. Asked only where the line has one, that is
    // not from the line's end going forward nor from its start going back.
    virtual int StepInLine(int line, int column, bool next, bool words) const = 0;
    // Where a place in a line stands across the row, and the place nearest to a point.
    virtual double XOf(int line, int column) const = 0;
    virtual int ColumnAt(int line, double x) const = 0;
    // Whole rows in view; at least one.
    virtual int Rows() const = 0;
    // Turns the view by `rows`, down when positive, as a page key turns it with the caret.
    virtual void ScrollRows(int rows) = 0;

protected:
    ~MemoLayout() = default;
};

class CaretMover {
public:
    CaretMover(MemoDocument& document, MemoLayout& layout) : document_(document), layout_(layout) {}

    // Moves the caret; `select` keeps the anchor, so that the selection reaches the caret.
    void Move(CaretMotion motion, bool select);
    // The caret's next or previous place from `position`, a line break counting as one.
    TextPosition Beside(TextPosition position, bool next, bool words) const;

private:
    TextPosition Target(CaretMotion motion);

    MemoDocument& document_;
    MemoLayout& layout_;
    // Where Up and Down keep the caret, from the first of a run of them: the run goes on
    // while the caret stays where the last of them put it.
    struct ColumnX {
        TextPosition caret;
        double x;
    };
    std::optional<ColumnX> column_x_;
};

}  // namespace velkoran
