#include "memo_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace velkoran {

namespace {

// Sideways scrolling by arrow or wheel, in pixels.
constexpr int kSidewaysStep = 20;

}  // namespace

MemoView::MemoView(QWidget* parent, MemoDocument& document) : QAbstractScrollArea(parent), document_(document), caret_(document, *this) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    horizontalScrollBar()->setSingleStep(kSidewaysStep);
    UpdateScrollBars();
}

void MemoView::ProgramChanged(MemoDocument::ProgramChange change) {
    if (change == MemoDocument::ProgramChange::kCleared) widest_ = 0;
    if (!batch_.isActive()) batch_.start(kBatchMilliseconds, this);
}

void MemoView::ShowBatch() {
    if (!batch_.isActive()) return;
    batch_.stop();
    QScrollBar* bar = verticalScrollBar();
    const bool at_end = bar->value() >= bar->maximum();
    UpdateScrollBars();
    if (at_end) bar->setValue(bar->maximum());
    viewport()->update();
}

QString MemoView::PlainText() const {
    return QString::fromStdU16String(document_.TextBetween({}, document_.End()));
}

MemoLineLayout MemoView::LaidOut(int line) const {
    return MemoLineLayout(document_.LineText(line), font(), viewport());
}

int MemoView::Pitch() const { return QFontMetrics(font(), viewport()).lineSpacing(); }

int MemoView::Rows() const { return std::max(1, (viewport()->height() - kMargin) / Pitch()); }

int MemoView::StepInLine(int line, int column, bool next, bool words) const {
    const MemoLineLayout laid_out = LaidOut(line);
    const QTextLayout::CursorMode mode = words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return next ? laid_out.Next(column, mode) : laid_out.Previous(column, mode);
}

double MemoView::XOf(int line, int column) const { return LaidOut(line).XOf(column); }

int MemoView::ColumnAt(int line, double x) const { return LaidOut(line).ColumnAt(x); }

void MemoView::ScrollRows(int rows) { verticalScrollBar()->setValue(verticalScrollBar()->value() + rows); }

QPointF MemoView::Origin(int line) const {
    return QPointF(kMargin - horizontalScrollBar()->value(),
                   kMargin + (line - verticalScrollBar()->value()) * Pitch());
}

TextPosition MemoView::PositionAt(QPointF point) const {
    const int row = static_cast<int>(std::floor((point.y() - kMargin) / Pitch()));
    const int line = std::clamp(verticalScrollBar()->value() + row, 0, document_.LineCount() - 1);
    return {line, LaidOut(line).ColumnAt(point.x() - Origin(line).x())};
}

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
    Widen(widest);
}

void MemoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void MemoView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    widest_ = 0;
    UpdateScrollBars();
    viewport()->update();
}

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
    viewport()->update();
}

void MemoView::RestartBlink() {
    caret_lit_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

void MemoView::Widen(qreal width) {
    if (width <= widest_) return;
    widest_ = width;
    UpdateScrollBars();
}

void MemoView::UpdateScrollBars() {
    const int rows = Rows();
    QScrollBar* down = verticalScrollBar();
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
