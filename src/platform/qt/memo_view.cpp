/*
 * Draws a MemoDocument in a scrolling viewport and turns mouse, menu and input method events into
 * calls on it. Changes made by the program are gathered by a timer and shown in batches, while the
 * user's edits go through Changed() and caret moves through Moved() at once. The vertical bar
 * counts lines and the horizontal one pixels, and every conversion between points and text
 * positions starts from those two values. The widest line seen so far sets the horizontal range.
 */
#include "memo_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include <functional>

namespace velkoran {

namespace {

// Sideways scrolling by arrow or wheel, in pixels.
constexpr int kSidewaysStep = 20;

}  // namespace

// The view keeps only a reference, so the document has to outlive it.
MemoView::MemoView(QWidget* parent, MemoDocument& document) : QAbstractScrollArea(parent), document_(document) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    horizontalScrollBar()->setSingleStep(kSidewaysStep);
    UpdateScrollBars();
}

void MemoView::ProgramChanged(MemoDocument::ProgramChange change) {
    if (change == MemoDocument::ProgramChange::kCleared) widest_ = 0;
    // A running timer is left alone: restarting it on each change would put off the display for as
    // long as changes keep coming.
    if (!batch_.isActive()) batch_.start(kBatchMilliseconds, this);
}

void MemoView::ShowBatch() {
    if (!batch_.isActive()) return;
    batch_.stop();
    QScrollBar* bar = verticalScrollBar();
    // Read before the range grows. With 100 lines and 20 rows the maximum is 80; after five more
    // lines a view at 80 follows to 85, while one at 79 stays where the user left it.
    const bool at_end = bar->value() >= bar->maximum();
    UpdateScrollBars();
    if (at_end) bar->setValue(bar->maximum());
    viewport()->update();
}

QString MemoView::PlainText() const {
    return QString::fromStdU16String(document_.TextBetween({}, document_.End()));
}

// Nothing is cached: each call lays the line out again from the current text and font.
MemoLineLayout MemoView::LaidOut(int line) const {
    return MemoLineLayout(document_.LineText(line), font(), viewport());
}

int MemoView::Pitch() const { return QFontMetrics(font(), viewport()).lineSpacing(); }

// Counts whole rows only, and at least one, so that paging and caret scrolling still work in a
// viewport lower than a line.
int MemoView::Rows() const { return std::max(1, (viewport()->height() - kMargin) / Pitch()); }

QPointF MemoView::Origin(int line) const {
    return QPointF(kMargin - horizontalScrollBar()->value(),
                   kMargin + (line - verticalScrollBar()->value()) * Pitch());
}

TextPosition MemoView::PositionAt(QPointF point) const {
    // Rounding down matters above the first row: 5 pixels above it at a pitch of 16 gives row -1,
    // where a cast alone would give 0. A drag past the top can thus reach the line before.
    const int row = static_cast<int>(std::floor((point.y() - kMargin) / Pitch()));
    // The clamp needs a document of at least one line; with none its upper bound would fall below
    // its lower one.
    const int line = std::clamp(verticalScrollBar()->value() + row, 0, document_.LineCount() - 1);
    return {line, LaidOut(line).ColumnAt(point.x() - Origin(line).x())};
}

// In viewport coordinates, one pixel wide and one pitch high.
QRect MemoView::CaretRect() const {
    const TextPosition caret = document_.Caret();
    const QPointF origin = Origin(caret.line);
    const int x = static_cast<int>(origin.x() + LaidOut(caret.line).XOf(caret.column));
    return QRect(x, static_cast<int>(origin.y()), 1, Pitch());
}

void MemoView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const TextPosition caret = document_.Caret();
    // The caret may lie on either side of the anchor, so the two are put in order first.
    const TextPosition from = std::min(caret, document_.Anchor()), to = std::max(caret, document_.Anchor());
    const bool caret_shown = hasFocus() && caret_lit_;
    const int first = verticalScrollBar()->value();
    // One row more for the line that shows in part at the bottom.
    const int last = std::min(document_.LineCount() - 1, first + Rows());
    qreal widest = widest_;
    for (int line = first; line <= last; ++line) {
        const MemoLineLayout layout = LaidOut(line);
        widest = std::max(widest, layout.Width());
        int selected_from = 0, selected_to = 0;
        if (from.line <= line && line <= to.line && from != to) {
            selected_from = line == from.line ? from.column : 0;
            selected_to = line == to.line ? to.column : layout.Length() + 1;
        }
        layout.Draw(painter, Origin(line), palette(), selected_from, selected_to,
                    caret_shown && line == caret.line ? caret.column : -1);
    }
    // Only drawn lines are measured, so the horizontal range grows as wider lines come into view.
    Widen(widest);
}

void MemoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void MemoView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // Widths measured in the old font no longer hold; painting and caret moves measure anew.
    widest_ = 0;
    UpdateScrollBars();
    viewport()->update();
}

// The vertical distance is in lines, not pixels, so the viewport is redrawn from the bars' values
// instead of being shifted.
void MemoView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

void MemoView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == batch_.timerId()) {
        ShowBatch();
    } else if (event->timerId() == blink_.timerId()) {
        caret_lit_ = !caret_lit_;
        viewport()->update(CaretRect());
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void MemoView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
}

void MemoView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    // Takes the caret off the screen, as painting shows it only with focus.
    viewport()->update();
}

void MemoView::RestartBlink() {
    caret_lit_ = true;
    // The flash time covers a whole on-and-off cycle, so 1000 ms toggles the caret every 500. At 0
    // or below it stays lit without a timer.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

void MemoView::mousePressEvent(QMouseEvent* event) {
    const TextPosition at = PositionAt(event->position());
    if (event->button() == Qt::LeftButton) {
        // Qt reports no triple click, so a press soon after a double click and close to it counts
        // as one. The distance is the sum of both axes: 3 across and 4 down make 7.
        const bool third_click = since_double_click_.isValid() &&
                                 since_double_click_.elapsed() < QApplication::doubleClickInterval() &&
                                 (event->position().toPoint() - double_click_at_).manhattanLength() <
                                     QApplication::startDragDistance();
        // Forgotten at once, so a fourth press is an ordinary click again.
        since_double_click_.invalidate();
        if (third_click) {
            const bool last = at.line + 1 == document_.LineCount();
            // Ending at column 0 of the next line takes the line break along; the last line has no
            // next one and ends at the document's end.
            document_.Select({at.line, 0}, last ? document_.End() : TextPosition{at.line + 1, 0});
        } else {
            document_.MoveCaret(at, event->modifiers() & Qt::ShiftModifier);
            selecting_ = true;
        }
        Moved();
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        // The caret goes to the pointer first, because the paste lands at the caret.
        document_.MoveCaret(at, false);
        Paste(QClipboard::Selection);
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
    // Only an ordinary left press sets `selecting_`, so a slight move after a triple click leaves
    // the selected line as it is.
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
    // Starts the clock by which mousePressEvent() recognises a third click.
    since_double_click_.start();
    double_click_at_ = event->position().toPoint();
    Moved();
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own entries and their translations, as its text areas offer them.
    const auto entry = [](const char* text, QKeySequence::StandardKey key) {
        // The menu shows what follows the tab as the shortcut; it is text only and binds no key.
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

void MemoView::inputMethodEvent(QInputMethodEvent* event) {
    // An event that carries only text still being composed leaves the document unchanged.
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
            // CaretRect() is relative to the viewport, while the input method expects coordinates
            // of the whole widget.
            return QRect(viewport()->mapTo(this, CaretRect().topLeft()), CaretRect().size());
        case Qt::ImCursorPosition:
            return caret.column;
        case Qt::ImAnchorPosition:
            // Columns refer to the surrounding text, which is the caret's line alone, so an anchor
            // on another line is reported as the caret's own column.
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
    // Without a selection the clipboard keeps what it holds.
    if (!document_.HasSelection()) return;
    QApplication::clipboard()->setText(QString::fromStdU16String(document_.SelectedText()));
}

void MemoView::Cut() {
    Copy();
    EraseSelection();
}

void MemoView::Paste(QClipboard::Mode mode) {
    QString text = QApplication::clipboard()->text(mode);
    if (text.isEmpty()) return;
    // Whatever ends the lines on the clipboard, the memo's lines are separated by "\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Runs after the pairs are replaced: "a\r\nb" would otherwise become two line ends instead of
    // one.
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
    // Must precede Moved(): a scroll bar limits its value to its range, so a caret on a new last
    // line could not be scrolled to under the old one.
    UpdateScrollBars();
    Moved();
}

void MemoView::Moved() {
    EnsureCaretVisible();
    RestartBlink();
    QClipboard* clipboard = QApplication::clipboard();
    // An empty selection is not published, so a plain click does not wipe the text available to a
    // middle-button paste.
    if (document_.HasSelection() && clipboard->supportsSelection())
        clipboard->setText(QString::fromStdU16String(document_.SelectedText()), QClipboard::Selection);
}

void MemoView::Widen(qreal width) {
    // Never shrinks here, so the bar does not jump as wide lines scroll away; clearing the memo
    // and changing its font reset the width.
    if (width <= widest_) return;
    widest_ = width;
    UpdateScrollBars();
}

void MemoView::UpdateScrollBars() {
    const int rows = Rows();
    QScrollBar* down = verticalScrollBar();
    // The value is the first line shown: 100 lines in 20 rows give 0 to 80, so the last page is
    // full.
    down->setRange(0, std::max(0, document_.LineCount() - rows));
    down->setPageStep(rows);
    QScrollBar* across = horizontalScrollBar();
    const int width = viewport()->width();
    across->setRange(0, std::max(0, static_cast<int>(std::ceil(widest_)) + 2 * kMargin - width));
    across->setPageStep(width);
}

void MemoView::EnsureCaretVisible() {
    const TextPosition caret = document_.Caret();
    QScrollBar* down = verticalScrollBar();
    if (caret.line < down->value())
        down->setValue(caret.line);
    else if (caret.line >= down->value() + Rows())
        down->setValue(caret.line - Rows() + 1);

    const MemoLineLayout layout = LaidOut(caret.line);
    // Widens the range first, or the bar would cut off the value set below.
    Widen(layout.Width());
    QScrollBar* across = horizontalScrollBar();
    const int x = static_cast<int>(std::ceil(layout.XOf(caret.column)));
    const int visible = viewport()->width() - 2 * kMargin;
    if (x < across->value())
        across->setValue(x);
    else if (x > across->value() + visible)
        across->setValue(x - visible);
}

}  // namespace velkoran
