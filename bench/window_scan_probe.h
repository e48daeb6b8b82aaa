// One SCAN of the main window measured from outside the program: the run's wall time, how
// fast the memo's blocks arrived at its start and at its end, and how long the window let a
// timer wait during the walk.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "controls/memo.h"

namespace velkoran::bench {

using Clock = std::chrono::steady_clock;

// The block counts at the start and the end of a run whose pace is compared.
inline constexpr int kTimedBlocks = 10'000;
inline constexpr int kTimerMilliseconds = 10;

struct RunFigures {
    double seconds = 0;  // SCAN pressed to the closing message shown
    int blocks = 0;      // report blocks the memo gained
    // Time taken by the first and by the last kTimedBlocks blocks; negative when the run
    // had fewer blocks.
    double first_blocks_seconds = -1;
    double last_blocks_seconds = -1;
    double max_timer_gap_ms = 0;
    int timer_ticks = 0;
    bool completed = false;  // the closing message was the completion message
    std::string message;     // its text, UTF-8
};

class ScanProbe : public QObject {
public:
    explicit ScanProbe(const TMemo& memo);

    // Presses `scan`, closes the message box the run ends with, and returns the figures.
    RunFigures Run(QAbstractButton& scan);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LineSample {
        Clock::time_point at;
        int lines;
    };
    int MemoLines() const;
    // When the memo reached `lines` lines, interpolated between the hand-overs around it.
    Clock::time_point TimeAtLines(int lines) const;

    const TStrings& lines_;
    // Where the memo draws its lines: each time it does, the lines it holds are on screen.
    const QWidget* memo_area_;
    QTimer ticker_;
    std::vector<Clock::time_point> ticks_;
    std::vector<LineSample> samples_;
    Clock::time_point box_shown_;
    bool box_seen_ = false;
    bool box_critical_ = false;
    std::string box_text_;
};

}  // namespace velkoran::bench
