// The memo's keys: editing commands, caret motions with and without Shift, and typing,
// by the platform's standard key bindings.
#include <QKeyEvent>
#include <string>
#include <utility>

#include "memo_view.h"

namespace velkoran {

namespace {

struct MotionKeys {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
};

}  // namespace

void MemoView::keyPressEvent(QKeyEvent* event) {
    if (EditingKey(event) || MotionKey(event) || TypedKey(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool MemoView::EditingKey(QKeyEvent* event) {
    const TextPosition caret = document_.Caret();
    if (event->matches(QKeySequence::Undo)) {
        Undo();
    } else if (event->matches(QKeySequence::Redo)) {
        Redo();
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        document_.EraseTo(caret_.Beside(caret, false, true));
        Changed();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        document_.EraseTo(caret_.Beside(caret, true, true));
        Changed();
    } else if (event->matches(QKeySequence::Delete)) {
        document_.EraseTo(caret_.Beside(caret, true, false));
        Changed();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // Backspace takes back one code point, so that an accent typed last goes alone.
        document_.EraseTo(BeforeCodePoint(caret));
        Changed();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
               event->matches(QKeySequence::InsertLineSeparator)) {
        document_.Type(u"\n");
        Changed();
    } else {
        return false;
    }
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
        const bool select = event->matches(keys.select);
        if (!select && !event->matches(keys.move)) continue;
        caret_.Move(motion, select);
        Moved();
        return true;
    }
    return false;
}

bool MemoView::TypedKey(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !QChar::isPrint(text.toUcs4().front())) return false;
    document_.Type(text.toStdU16String());
    Changed();
    return true;
}

TextPosition MemoView::BeforeCodePoint(TextPosition position) const {
    if (position.column == 0) return caret_.Beside(position, false, false);
    const std::u16string text = document_.LineText(position.line);
    int column = position.column - 1;
    if (column > 0 && QChar::isLowSurrogate(text[column]) && QChar::isHighSurrogate(text[column - 1])) --column;
    return {position.line, column};
}

}  // namespace velkoran
