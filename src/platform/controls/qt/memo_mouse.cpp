// The memo's mouse: a click places the caret, a drag or a Shift+click selects, a double
// click selects a word and a third click the line; the middle button pastes X11's
// primary selection; the right button opens the editing commands.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "memo_view.h"

namespace velkoran {

void MemoView::mousePressEvent(QMouseEvent* event) {
    const TextPosition at = PositionAt(event->position());
    if (event->button() == Qt::LeftButton) {
        const bool third_click = since_double_click_.isValid() &&
                                 since_double_click_.elapsed() < QApplication::doubleClickInterval() &&
                                 (event->position().toPoint() - double_click_at_).manhattanLength() <
                                     QApplication::startDragDistance();
        since_double_click_.invalidate();
        if (third_click) {
            const bool last = at.line + 1 == document_.LineCount();
            document_.Select({at.line, 0}, last ? document_.End() : TextPosition{at.line + 1, 0});
        } else {
            document_.MoveCaret(at, event->modifiers() & Qt::ShiftModifier);
            selecting_ = true;
        }
        Moved();
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        document_.MoveCaret(at, false);
        Paste(QClipboard::Selection);
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    document_.MoveCaret(PositionAt(event->position()), true);
    Moved();
}

void MemoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) selecting_ = false;
}

void MemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const TextPosition at = PositionAt(event->position());
    const auto [from, to] = LaidOut(at.line).WordAround(at.column);
    document_.Select({at.line, from}, {at.line, to});
    since_double_click_.start();
    double_click_at_ = event->position().toPoint();
    Moved();
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own entries and their translations, as its text areas offer them.
    const auto entry = [](const char* text, QKeySequence::StandardKey key) {
        return QCoreApplication::translate("QWidgetTextControl", text) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    const bool selected = document_.HasSelection();
    const bool pastable = !QApplication::clipboard()->text().isEmpty();
    QMenu menu(this);
    menu.addAction(entry("&Undo", QKeySequence::Undo), [this] { Undo(); })->setEnabled(document_.CanUndo());
    menu.addAction(entry("&Redo", QKeySequence::Redo), [this] { Redo(); })->setEnabled(document_.CanRedo());
    menu.addSeparator();
    menu.addAction(entry("Cu&t", QKeySequence::Cut), [this] { Cut(); })->setEnabled(selected);
    menu.addAction(entry("&Copy", QKeySequence::Copy), [this] { Copy(); })->setEnabled(selected);
    menu.addAction(entry("&Paste", QKeySequence::Paste), [this] { Paste(QClipboard::Clipboard); })
        ->setEnabled(pastable);
    menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Delete"), [this] { EraseSelection(); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(entry("Select All", QKeySequence::SelectAll), [this] { SelectAll(); })
        ->setEnabled(document_.End() != TextPosition{});
    menu.exec(event->globalPos());
}

}  // namespace velkoran
