// The user's commands on the memo's text, from keys, the mouse, the context menu and the
// input method, and what the view shows after each.
#include <QApplication>
#include <QInputMethodEvent>

#include "memo_view.h"

namespace velkoran {

void MemoView::inputMethodEvent(QInputMethodEvent* event) {
    // An event that only changes the text still being composed commits nothing; it is accepted
    // without touching the document or the view.
    if (!event->commitString().isEmpty()) {
        document_.Type(event->commitString().toStdU16String());
        Changed();
    }
    event->accept();
}

QVariant MemoView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextPosition caret = document_.Caret();
    switch (query) {
        case Qt::ImCursorRectangle:
            return QRect(viewport()->mapTo(this, CaretRect().topLeft()), CaretRect().size());
        case Qt::ImCursorPosition:
            return caret.column;
        case Qt::ImAnchorPosition:
            // Input methods count columns within the caret's line, the only text ImSurroundingText
            // gives them, so an anchor on another line is reported at the caret, as if nothing
            // were selected.
            return document_.Anchor().line == caret.line ? document_.Anchor().column : caret.column;
        case Qt::ImSurroundingText:
            return QString::fromStdU16String(document_.LineText(caret.line));
        case Qt::ImCurrentSelection:
            return QString::fromStdU16String(document_.SelectedText());
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void MemoView::Copy() {
    if (!document_.HasSelection()) return;
    QApplication::clipboard()->setText(QString::fromStdU16String(document_.SelectedText()));
}

void MemoView::Cut() {
    // Copying comes first because erasing takes the selected text away. Without a selection both
    // calls return early and the clipboard keeps what it had.
    Copy();
    EraseSelection();
}

void MemoView::Paste(QClipboard::Mode mode) {
    QString text = QApplication::clipboard()->text(mode);
    if (text.isEmpty()) return;
    // Whatever ends the lines on the clipboard, the memo's lines are separated by "\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pairs are gone by now, so each return left stands alone. In the other order "a\r\nb"
    // would become "a\n\nb", with an empty line too many.
    for (const QChar separator : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(separator, QLatin1Char('\n'));
    document_.Paste(text.toStdU16String());
    Changed();
}

void MemoView::Undo() {
    if (document_.Undo()) Changed();
}

void MemoView::Redo() {
    if (document_.Redo()) Changed();
}

void MemoView::EraseSelection() {
    if (!document_.HasSelection()) return;
    document_.EraseTo(document_.Caret());
    Changed();
}

void MemoView::SelectAll() {
    document_.SelectAll();
    Moved();
}

void MemoView::Changed() {
    // The ranges follow the new text before Moved brings the caret into view, since a scroll bar
    // clamps its value to its range.
    UpdateScrollBars();
    Moved();
}

void MemoView::Moved() {
    EnsureCaretVisible();
    RestartBlink();
    QClipboard* clipboard = QApplication::clipboard();
    // An empty selection is not offered, so merely moving the caret leaves the primary selection
    // as it was.
    if (document_.HasSelection() && clipboard->supportsSelection())
        clipboard->setText(QString::fromStdU16String(document_.SelectedText()), QClipboard::Selection);
}

}  // namespace velkoran
