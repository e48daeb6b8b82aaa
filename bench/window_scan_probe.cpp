#include "window_scan_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <algorithm>

#include "qt/memo_view.h"
#include "qt/widget_of.h"

namespace velkoran::bench {

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

ScanProbe::ScanProbe(const TMemo& memo)
    : lines_(memo.Lines()), memo_area_(static_cast<const MemoView*>(WidgetOf(memo))->viewport()) {
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(kTimerMilliseconds);
    QObject::connect(&ticker_, &QTimer::timeout, [this] { ticks_.push_back(Clock::now()); });
}

int ScanProbe::MemoLines() const { return lines_.Count(); }

RunFigures ScanProbe::Run(QAbstractButton& scan) {
    ticks_.clear();
    samples_.clear();
    box_seen_ = false;
    const int lines_before = MemoLines();
    QCoreApplication::instance()->installEventFilter(this);
    const Clock::time_point start = Clock::now();
    // This first sample means TimeAtLines never meets an empty list.
    samples_.push_back({start, lines_before});
    ticker_.start();
    scan.click();
    ticker_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    // The run ends when the box shows, so the time taken to close it is left out.
    const Clock::time_point end = box_seen_ ? box_shown_ : Clock::now();

    RunFigures figures;
    figures.seconds = Seconds(end - start);
    figures.completed = box_seen_ && !box_critical_;
    figures.message = box_text_;
    const int lines = MemoLines() - lines_before;
    figures.blocks = lines / 3;
    if (figures.blocks >= kTimedBlocks) {
        const int timed_lines = 3 * kTimedBlocks;
        figures.first_blocks_seconds = Seconds(TimeAtLines(lines_before + timed_lines) - start);
        figures.last_blocks_seconds =
            Seconds(TimeAtLines(lines_before + lines) - TimeAtLines(lines_before + lines - timed_lines));
    }
    Clock::time_point previous = start;
    for (const Clock::time_point tick : ticks_) {
        // Later ticks come while the box is up and say nothing about the scan.
        if (tick > end) break;
        figures.max_timer_gap_ms = std::max(figures.max_timer_gap_ms, 1000 * Seconds(tick - previous));
        previous = tick;
        ++figures.timer_ticks;
    }
    // The stretch after the last tick counts too; a window that never let the timer run shows the
    // whole run as its gap.
    figures.max_timer_gap_ms = std::max(figures.max_timer_gap_ms, 1000 * Seconds(end - previous));
    return figures;
}

Clock::time_point ScanProbe::TimeAtLines(int lines) const {
    const auto reached =
        std::find_if(samples_.begin(), samples_.end(), [lines](const LineSample& s) { return s.lines >= lines; });
    if (reached == samples_.end()) return samples_.back().at;
    if (reached == samples_.begin()) return reached->at;
    const LineSample& before = *(reached - 1);
    const double share = static_cast<double>(lines - before.lines) / (reached->lines - before.lines);
    return before.at + std::chrono::duration_cast<Clock::duration>((reached->at - before.at) * share);
}

bool ScanProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo_area_ && event->type() == QEvent::Paint) samples_.push_back({Clock::now(), MemoLines()});
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr && !box_seen_) {
            box_shown_ = Clock::now();
            box_seen_ = true;
            box_critical_ = box->icon() == QMessageBox::Critical;
            box_text_ = box->text().toStdString();
            // Closed once its own modal loop runs, as a user's click would.
            QTimer::singleShot(0, box, [box] { box->close(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velkoran::bench
