#include "console.h"

#include "system/failure.h"
#include "stderr_writer.h"

namespace velkoran::cli {

Console::Console(StreamText stdout_text)
    : stdout_([this] { progress_.Clear(); }, stdout_text), stdout_on_terminal_(IsTerminal(StandardStream::kOutput)) {}

void Console::Report(std::string_view text) {
    progress_.Clear();
    stdout_.Flush();
    WriteStderr(std::string(text) + "\n");
}

void Console::FinalReport(std::string_view text) {
    FinalFlush();
    WriteStderr(std::string(text) + "\n");
}

void Console::FinalFlush() {
    progress_.Clear();
    try {
        stdout_.Flush();
    } catch (const Failure&) {
        // The scan has ended already, with its own failure to report.
    }
}

void Console::Progress(const ScanStats& stats, const std::string& folder) {
    if (!progress_.Due()) return;
    // Results first, so that a terminal shows them no later than the progress.
    stdout_.Flush();
    progress_.Show(ProgressText(stats.images, stats.bytes, folder));
}

}  // namespace velkoran::cli
