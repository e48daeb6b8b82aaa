// The memo's mouse: the left button clicks, drags and double clicks, the middle button
// pastes X11's primary selection, the wheel scrolls, the right button opens the editing
// commands, all as the editor decides.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include "memo_view.h"

namespace velkoran {

namespace {

MemoPoint At(QPointF point) { return {point.x(), point.y()}; }

}  // namespace

// Without a primary selection on the platform, a middle press goes to the base class like any
// other button.
void MemoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        editor_.Press(At(event->position()), event->timestamp(), event->modifiers() & Qt::ShiftModifier, false);
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        editor_.PasteAt(At(event->position()), QApplication::clipboard()->text(QClipboard::Selection).toStdU16String());
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

// Qt sends this event in place of the second press, so it is passed on as a press, with the last
// argument marking it as double.
void MemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) editor_.Press(At(event->position()), event->timestamp(), false, true);
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own; buttons() tells which are held down.
    if (event->buttons() & Qt::LeftButton) editor_.Drag(At(event->position()));
}

void MemoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) editor_.Release();
}

void MemoView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // The vertical turn wins, and the sideways one counts only when there is no vertical: (0, 120)
    // gives Wheel(120, false), (-120, 0) gives Wheel(-120, true).
    editor_.Wheel(delta.y() != 0 ? delta.y() : delta.x(), delta.y() == 0);
    event->accept();
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        editor_.ContextMenu(std::nullopt);
    else
        editor_.ContextMenu(At(event->pos()));
}

// Blocks until the menu closes; the result stays empty if it is dismissed without a choice.
std::optional<MemoCommand> MemoView::ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint at) {
    QMenu menu(this);
    std::optional<MemoCommand> chosen;
    for (const MemoMenuEntry& entry : entries) {
        if (entry.separator_before) menu.addSeparator();
        // Qt's own translations, as its text areas offer them.
        QString text = QCoreApplication::translate("QWidgetTextControl", entry.label);
        // The text after the tab is shown in the menu's shortcut column; the action itself gets no
        // key.
        if (*entry.shortcut != '\0')
            text += QLatin1Char('\t') +
                    QKeySequence(QString::fromLatin1(entry.shortcut)).toString(QKeySequence::NativeText);
        menu.addAction(text, [&chosen, command = entry.command] { chosen = command; })->setEnabled(entry.enabled);
    }
    menu.exec(viewport()->mapToGlobal(QPointF(at.x, at.y).toPoint()));
    return chosen;
}

}  // namespace velkoran
