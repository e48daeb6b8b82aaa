/*
 * Turns a caret motion into a new position and applies it to the document. Move settles whether a
 * selection is merely closed; otherwise Target works out the position, using Beside for steps by
 * character or word and the layout for steps by line or page. Vertical moves share column_x_,
 * which remembers the horizontal place the caret is trying to keep.
 */
#include "controls/caret_motion.h"

#include <algorithm>

namespace velkoran {

void CaretMover::Move(CaretMotion motion, bool select) {
    const TextPosition caret = document_.Caret(), anchor = document_.Anchor();
    const bool next = motion == CaretMotion::kNextCharacter;
    // Left and Right without Shift first close a selection at the end they point to.
    if (!select && document_.HasSelection() && (next || motion == CaretMotion::kPreviousCharacter))
        document_.MoveCaret(next ? std::max(caret, anchor) : std::min(caret, anchor), false);
    else
        document_.MoveCaret(Target(motion), select);
}

TextPosition CaretMover::Beside(TextPosition position, bool next, bool words) const {
    if (next) {
        if (position.column < document_.LineLength(position.line))
            return {position.line, layout_.StepInLine(position.line, position.column, true, words)};
        // At a line's end the step crosses to column 0 of the next line; at the end of the text
        // the caret stays.
        return position.line + 1 < document_.LineCount() ? TextPosition{position.line + 1, 0} : position;
    }
    if (position.column > 0) return {position.line, layout_.StepInLine(position.line, position.column, false, words)};
    return position.line > 0 ? TextPosition{position.line - 1, document_.LineLength(position.line - 1)} : position;
}

TextPosition CaretMover::Target(CaretMotion motion) {
    const TextPosition caret = document_.Caret();
    int lines = 0;
    switch (motion) {
        case CaretMotion::kNextCharacter: return Beside(caret, true, false);
        case CaretMotion::kPreviousCharacter: return Beside(caret, false, false);
        case CaretMotion::kNextWord: return Beside(caret, true, true);
        case CaretMotion::kPreviousWord: return Beside(caret, false, true);
        case CaretMotion::kLineStart: return {caret.line, 0};
        case CaretMotion::kLineEnd: return {caret.line, document_.LineLength(caret.line)};
        case CaretMotion::kTextStart: return {};
        case CaretMotion::kTextEnd: return document_.End();
        case CaretMotion::kLineDown: lines = 1; break;
        case CaretMotion::kLineUp: lines = -1; break;
        case CaretMotion::kPageDown:
        case CaretMotion::kPageUp:
            // The page turns with the caret, which keeps its row in view.
            lines = motion == CaretMotion::kPageDown ? layout_.Rows() : -layout_.Rows();
            layout_.ScrollRows(lines);
            break;
    }
    const int line = caret.line + lines;
    if (line < 0) return {};
    if (line >= document_.LineCount()) return document_.End();
    // The remembered x counts only while the caret is still where the last vertical move put it.
    // Going down from a long line through a short one therefore returns to the old place on the
    // next long line; once the caret has moved otherwise, x is taken afresh.
    const double x = column_x_ && column_x_->caret == caret ? column_x_->x : layout_.XOf(caret.line, caret.column);
    const TextPosition target{line, layout_.ColumnAt(line, x)};
    column_x_ = ColumnX{target, x};
    return target;
}

}  // namespace velkoran
