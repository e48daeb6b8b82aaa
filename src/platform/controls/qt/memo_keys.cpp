// The memo's keys: editing commands, caret motions with and without Shift, and typing,
// by the platform's standard key bindings.
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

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
        document_.EraseTo(Beside(caret, false, QTextLayout::SkipWords));
        Changed();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        document_.EraseTo(Beside(caret, true, QTextLayout::SkipWords));
        Changed();
    } else if (event->matches(QKeySequence::Delete)) {
        document_.EraseTo(Beside(caret, true, QTextLayout::SkipCharacters));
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
    static constexpr std::pair<MotionKeys, Motion> kMotions[] = {
        {{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar}, Motion::kNextCharacter},
        {{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar}, Motion::kPreviousCharacter},
        {{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord}, Motion::kNextWord},
        {{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord}, Motion::kPreviousWord},
        {{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine}, Motion::kLineDown},
        {{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine}, Motion::kLineUp},
        {{QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage}, Motion::kPageDown},
        {{QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage}, Motion::kPageUp},
        {{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine}, Motion::kLineStart},
        {{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine}, Motion::kLineEnd},
        {{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument}, Motion::kTextStart},
        {{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument}, Motion::kTextEnd},
    };
    for (const auto& [keys, motion] : kMotions) {
        const bool select = event->matches(keys.select);
        if (!select && !event->matches(keys.move)) continue;
        const TextPosition caret = document_.Caret(), anchor = document_.Anchor();
        const bool next = motion == Motion::kNextCharacter;
        // Left and Right without Shift first close a selection at the end they point to.
        if (!select && document_.HasSelection() && (next || motion == Motion::kPreviousCharacter))
            document_.MoveCaret(next ? std::max(caret, anchor) : std::min(caret, anchor), false);
        else
            document_.MoveCaret(Target(motion), select);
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

TextPosition MemoView::Target(Motion motion) {
    const TextPosition caret = document_.Caret();
    int lines = 0;
    switch (motion) {
        case Motion::kNextCharacter:
            return Beside(caret, true, QTextLayout::SkipCharacters);
        case Motion::kPreviousCharacter:
            return Beside(caret, false, QTextLayout::SkipCharacters);
        case Motion::kNextWord:
            return Beside(caret, true, QTextLayout::SkipWords);
        case Motion::kPreviousWord:
            return Beside(caret, false, QTextLayout::SkipWords);
        case Motion::kLineStart:
            return {caret.line, 0};
        case Motion::kLineEnd:
            return {caret.line, document_.LineLength(caret.line)};
        case Motion::kTextStart:
            return {};
        case Motion::kTextEnd:
            return document_.End();
        case Motion::kLineDown:
            lines = 1;
            break;
        case Motion::kLineUp:
            lines = -1;
            break;
        case Motion::kPageDown:
        case Motion::kPageUp:
            // The page turns with the caret, which keeps its row in view.
            lines = motion == Motion::kPageDown ? Rows() : -Rows();
            verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
            break;
    }
    const int line = caret.line + lines;
    if (line < 0) return {};
    if (line >= document_.LineCount()) return document_.End();
    const qreal x = column_x_ && column_x_->caret == caret ? column_x_->x : LaidOut(caret.line).XOf(caret.column);
    const TextPosition target{line, LaidOut(line).ColumnAt(x)};
    column_x_ = {target, x};
    return target;
}

TextPosition MemoView::Beside(TextPosition position, bool next, QTextLayout::CursorMode mode) const {
    if (next) {
        if (position.column < document_.LineLength(position.line))
            return {position.line, LaidOut(position.line).Next(position.column, mode)};
        return position.line + 1 < document_.LineCount() ? TextPosition{position.line + 1, 0} : position;
    }
    if (position.column > 0) return {position.line, LaidOut(position.line).Previous(position.column, mode)};
    return position.line > 0 ? TextPosition{position.line - 1, document_.LineLength(position.line - 1)} : position;
}

TextPosition MemoView::BeforeCodePoint(TextPosition position) const {
    if (position.column == 0) return Beside(position, false, QTextLayout::SkipCharacters);
    const std::u16string text = document_.LineText(position.line);
    int column = position.column - 1;
    if (column > 0 && QChar::isLowSurrogate(text[column]) && QChar::isHighSurrogate(text[column - 1])) --column;
    return {position.line, column};
}

}  // namespace velkoran
