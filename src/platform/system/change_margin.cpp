#include "change_margin.h"

namespace velkoran {

namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;
// Several ticks of the kernel's coarse clock, whatever its rate.
constexpr std::int64_t kFineClockMargin = 50'000'000;
// File systems that keep whole seconds (or two) show no fraction of a second at all.
constexpr std::int64_t kWholeSecondMargin = 3 * kNanoseconds;

}  // namespace

bool ChangedWellBeforeRead(const FileReadStamp& read) {
    const FileStamp& stamp = read.file;
    const bool whole_seconds = stamp.changed_ns % kNanoseconds == 0 && stamp.modified_ns % kNanoseconds == 0;
    const std::int64_t margin = whole_seconds ? kWholeSecondMargin : kFineClockMargin;
    return stamp.changed_ns < read.read_started_ns - margin;
}

}  // namespace velkoran
