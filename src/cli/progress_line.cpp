#include "progress_line.h"

#include <cstdio>

#include "scan/report_log.h"
#include "system/standard_streams.h"
#include "stderr_writer.h"

namespace velkoran::cli {

namespace {

// Carriage return, then erase to the end of the line.
constexpr std::string_view kClearLine = "\r\x1b[K";

// Keeps the end of `text` (the deepest folders say most) within `columns` - 1 bytes, so
// the line never wraps and one clear removes it whole. Bytes are at least as many as
// columns for UTF-8, and the cut lands on a character boundary.
std::string_view FitToLine(std::string_view text, std::size_t columns) {
    const std::size_t room = columns > 1 ? columns - 1 : 1;
    if (text.size() <= room) return text;
    std::size_t start = text.size() - room;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    return text.substr(start);
}

std::string HumanBytes(std::uint64_t bytes) {
    static constexpr const char* kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(kUnits)) {
        value /= 1024;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, kUnits[unit]);
    return text;
}

}  // namespace

ProgressLine::ProgressLine() : on_(IsTerminal(StandardStream::kError)) {}

bool ProgressLine::Due() {
    if (!on_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kInterval) return false;
    last_ = now;
    return true;
}

void ProgressLine::Show(std::string_view text) {
    if (!on_) return;
    std::string line(kClearLine);
    line += FitToLine(text, TerminalColumns(StandardStream::kError));
    WriteStderr(line);
    shown_ = true;
}

void ProgressLine::Clear() {
    if (!shown_) return;
    WriteStderr(kClearLine);
    shown_ = false;
}

std::string ProgressText(std::uint64_t images, std::uint64_t bytes, const std::string& folder) {
    return std::to_string(images) + " images, " + HumanBytes(bytes) + ", " + PathLine(folder);
}

}  // namespace velkoran::cli
