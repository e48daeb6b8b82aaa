/*
 * Answers the editor's questions about measures, clipboard, timers and scroll bars, and hands Qt's
 * events to it. Painting goes there and back: paintEvent calls the editor, which draws through
 * DrawLine with the painter held for that time. Measuring and drawing share one cache of laid out
 * lines, which the editor trims through LinesChangedFrom.
 */
#include "memo_view.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <algorithm>
#include <tuple>
#include <utility>

namespace velkoran {

namespace {

// The lines laid out at most: a few screens, so scrolling back and forth finds them.
constexpr std::size_t kLaidOutLines = 512;

}  // namespace

// The editor is the last member, so the layouts, timers and flags it may reach through this
// surface are built before it.
MemoView::MemoView(QWidget* parent, MemoDocument& document)
    : QAbstractScrollArea(parent), document_(document), editor_(document, *this) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    horizontalScrollBar()->setSingleStep(MemoEditor::kSidewaysStep);
    editor_.Resized();
}

QString MemoView::PlainText() const { return QString::fromStdU16String(document_.TextBetween({}, document_.End())); }

// The reference holds only until the cache is cleared or the line is dropped, so don't keep it
// across a call for another line. When 512 lines are held, a new one empties the whole cache
// first.
const MemoLineLayout& MemoView::LaidOut(int line) const {
    if (const auto found = layouts_.find(line); found != layouts_.end()) return found->second;
    if (layouts_.size() >= kLaidOutLines) layouts_.clear();
    // Built in place, because a QTextLayout can be neither copied nor moved.
    return layouts_
        .emplace(std::piecewise_construct, std::forward_as_tuple(line),
                 std::forward_as_tuple(document_.LineText(line), font(), viewport()))
        .first->second;
}

int MemoView::Pitch() const { return QFontMetrics(font(), viewport()).lineSpacing(); }
int MemoView::ViewWidth() const { return viewport()->width(); }
int MemoView::ViewHeight() const { return viewport()->height(); }
double MemoView::XOf(int line, int column) const { return LaidOut(line).XOf(column); }
int MemoView::ColumnAt(int line, double x) const { return LaidOut(line).ColumnAt(x); }
double MemoView::LineWidth(int line) const { return LaidOut(line).Width(); }

int MemoView::StepInLine(int line, int column, bool next, bool words) const {
    const QTextLayout::CursorMode mode = words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return next ? LaidOut(line).Next(column, mode) : LaidOut(line).Previous(column, mode);
}

void MemoView::LinesChangedFrom(int line) {
    std::erase_if(layouts_, [line](const auto& laid_out) { return laid_out.first >= line; });
}

double MemoView::CaretWidth() const { return QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth); }

void MemoView::SetScrollBars(const MemoScrollBars& bars) {
    // The editor set them: the moves they make are not the user's.
    setting_scroll_bars_ = true;
    QScrollBar* down = verticalScrollBar();
    // The last value is the top line that still fills the view: 100 lines in 30 rows give 0 to 70,
    // and a text shorter than the view gives 0. The range is set before the value, which Qt would
    // otherwise clamp to the old range.
    down->setRange(0, std::max(0, bars.lines - bars.rows));
    down->setPageStep(bars.rows);
    down->setValue(bars.top_line);
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, bars.width - bars.page_width));
    across->setPageStep(bars.page_width);
    across->setValue(bars.left);
    setting_scroll_bars_ = false;
}

void MemoView::Repaint() { viewport()->update(); }

void MemoView::Repaint(MemoRect rect) {
    // The rectangle's right and bottom lie just outside it, while QRect's corners are inside: left
    // 10 and right 12 cover pixels 10 and 11.
    viewport()->update(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

// The enumerator is the index, so a new timer needs a larger array and a place in timerEvent's
// list.
QBasicTimer& MemoView::Timer(MemoTimer timer) { return timers_[static_cast<int>(timer)]; }

void MemoView::StartTimer(MemoTimer timer, int milliseconds) { Timer(timer).start(milliseconds, this); }

void MemoView::StopTimer(MemoTimer timer) { Timer(timer).stop(); }

MemoHints MemoView::Hints() const {
    return {QApplication::doubleClickInterval(), QApplication::styleHints()->mouseDoubleClickDistance(),
            QApplication::wheelScrollLines(), QApplication::cursorFlashTime()};
}

std::u16string MemoView::ClipboardText() const { return QApplication::clipboard()->text().toStdU16String(); }

bool MemoView::SetClipboardText(std::u16string_view text) {
    QApplication::clipboard()->setText(QString::fromStdU16String(std::u16string(text)));
    return true;
}

void MemoView::OfferSelection(std::u16string_view text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(QString::fromStdU16String(std::u16string(text)), QClipboard::Selection);
}

void MemoView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    // DrawLine uses this pointer unchecked, so it may be called only from within Paint.
    painter_ = &painter;
    editor_.Paint(*this);
    painter_ = nullptr;
}

void MemoView::DrawLine(int line, MemoPoint origin, int selected_from, int selected_to, int caret) {
    LaidOut(line).Draw(*painter_, QPointF(origin.x, origin.y), palette(), selected_from, selected_to, caret);
}

void MemoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    editor_.Resized();
}

void MemoView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) editor_.FontChanged();
}

// Setting a bar's value calls this at once, so the flag keeps the editor's own changes from coming
// back to it as the user's scrolling.
void MemoView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (!setting_scroll_bars_) editor_.ScrollTo(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

void MemoView::timerEvent(QTimerEvent* event) {
    for (const MemoTimer timer : {MemoTimer::kBatch, MemoTimer::kBlink, MemoTimer::kAutoscroll}) {
        if (event->timerId() == Timer(timer).timerId()) {
            editor_.TimerFired(timer);
            return;
        }
    }
    QAbstractScrollArea::timerEvent(event);
}

void MemoView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    editor_.FocusChanged(true);
    Repaint();
}

void MemoView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    editor_.FocusChanged(false);
    Repaint();
}

}  // namespace velkoran
