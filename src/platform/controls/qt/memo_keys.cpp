// The memo's keys and the input method: editing commands and caret motions by the
// platform's standard key bindings, and typing.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <utility>

#include "memo_view.h"

namespace velkoran {

namespace {

// The two platform bindings of one motion: `move` carries the caret alone, `select` takes the
// selection along with it.
struct MotionKeys {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
};

}  // namespace

// Commands are tried before motions and motions before typing, so a key bound to either never
// types the text it also carries. Text is typed only if its first character is printable: Escape,
// whose text is a control character, goes on to the base class. The test looks at a whole code
// point, since half of a surrogate pair would not count as printable, and the check for empty text
// must come before front().
void MemoView::keyPressEvent(QKeyEvent* event) {
    if (EditingKey(event) || MotionKey(event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && QChar::isPrint(text.toUcs4().front())) {
        editor_.Type(text.toStdU16String());
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The first row whose binding matches runs its command and ends the search, so the order of the
// rows decides when a platform gives two of them the same key.
bool MemoView::EditingKey(QKeyEvent* event) {
    static constexpr std::pair<QKeySequence::StandardKey, MemoCommand> kCommands[] = {
        {QKeySequence::Undo, MemoCommand::kUndo},
        {QKeySequence::Redo, MemoCommand::kRedo},
        {QKeySequence::Copy, MemoCommand::kCopy},
        {QKeySequence::Cut, MemoCommand::kCut},
        {QKeySequence::Paste, MemoCommand::kPaste},
        {QKeySequence::SelectAll, MemoCommand::kSelectAll},
        {QKeySequence::DeleteStartOfWord, MemoCommand::kEraseWordBack},
        {QKeySequence::DeleteEndOfWord, MemoCommand::kEraseWordForward},
        {QKeySequence::Delete, MemoCommand::kEraseForward},
        {QKeySequence::InsertParagraphSeparator, MemoCommand::kNewLine},
        {QKeySequence::InsertLineSeparator, MemoCommand::kNewLine},
    };
    for (const auto& [key, command] : kCommands) {
        if (!event->matches(key)) continue;
        editor_.Run(command);
        return true;
    }
    // Plain Backspace and Shift+Backspace erase back. With Ctrl or Alt held the key is refused
    // here, so it does something only if a row above has already matched it.
    if (event->key() != Qt::Key_Backspace || (event->modifiers() & ~Qt::ShiftModifier)) return false;
    editor_.Run(MemoCommand::kEraseBack);
    return true;
}

bool MemoView::MotionKey(QKeyEvent* event) {
    static constexpr std::pair<MotionKeys, CaretMotion> kMotions[] = {
        {{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar}, CaretMotion::kNextCharacter},
        {{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar}, CaretMotion::kPreviousCharacter},
        {{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord}, CaretMotion::kNextWord},
        {{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord}, CaretMotion::kPreviousWord},
        {{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine}, CaretMotion::kLineDown},
        {{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine}, CaretMotion::kLineUp},
        {{QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage}, CaretMotion::kPageDown},
        {{QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage}, CaretMotion::kPageUp},
        {{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine}, CaretMotion::kLineStart},
        {{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine}, CaretMotion::kLineEnd},
        {{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument}, CaretMotion::kTextStart},
        {{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument}, CaretMotion::kTextEnd},
    };
    for (const auto& [keys, motion] : kMotions) {
        // One flag both picks the row and tells the editor whether to extend the selection:
        // Shift+Right, where it is bound to SelectNextChar, becomes Move(kNextCharacter, true).
        const bool select = event->matches(keys.select);
        if (!select && !event->matches(keys.move)) continue;
        editor_.Move(motion, select);
        return true;
    }
    return false;
}

// Only committed text reaches the editor; the text still being composed is not read.
void MemoView::inputMethodEvent(QInputMethodEvent* event) {
    editor_.Type(event->commitString().toStdU16String());
    event->accept();
}

QVariant MemoView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextPosition caret = editor_.Caret();
    switch (query) {
        case Qt::ImCursorRectangle: {
            const MemoRect rect = editor_.CaretRect();
            // The editor gives the caret's place within the viewport, while the input method is
            // answered in the coordinates of the whole widget, so the frame's offset is added.
            return QRect(viewport()->mapTo(this, QPoint(rect.left, rect.top)),
                         QSize(rect.right - rect.left, rect.bottom - rect.top));
        }
        case Qt::ImCursorPosition: return caret.column;
        case Qt::ImAnchorPosition: return editor_.Anchor().line == caret.line ? editor_.Anchor().column : caret.column;
        case Qt::ImSurroundingText: return QString::fromStdU16String(document_.LineText(caret.line));
        case Qt::ImCurrentSelection: return QString::fromStdU16String(editor_.SelectedText());
        default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

}  // namespace velkoran
