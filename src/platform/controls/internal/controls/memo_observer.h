// What a memo tells those who follow it beside its own view (a screen reader's bridge, for
// one): each is told after the change, with the view already showing it.
//
//   TextInserted  the program's lines reached the screen: once per batch, however many
//                 lines it holds, `from` the start of the first new line (or of the line
//                 the first one replaced in an empty memo), `to` the end of the text;
//   TextCleared   the program emptied the memo (shown with the next batch);
//   TextEdited    the user's typing, erasing, cutting, pasting, undo or redo replaced
//                 `removed` at `at` by `inserted` (lines separated by "\n");
//   CaretMoved    the caret stands somewhere else (after an edit too);
//   SelectionChanged  the selected text is another (after an edit too, when it was not
//                 empty or is not now).
// The caret, anchor and selection are asked of MemoEditor (Caret, Anchor, HasSelection,
// SelectedText) and where a place stands on screen by RectOf.
#pragma once

#include "edit_history.h"
#include "text_position.h"

namespace velkoran {

class MemoObserver {
public:
    virtual void TextInserted(TextPosition /*from*/, TextPosition /*to*/) {}
    virtual void TextCleared() {}
    virtual void TextEdited(const TextChange& /*change*/) {}
    virtual void CaretMoved(TextPosition /*caret*/) {}
    virtual void SelectionChanged() {}

protected:
    ~MemoObserver() = default;
};

}  // namespace velkoran
