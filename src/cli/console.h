// The scanner's two output streams kept in order: results on buffered stdout, messages
// and the progress line on stderr, never drawn over each other.
#pragma once

#include <string>
#include <string_view>

#include "progress_line.h"
#include "scan_stats.h"
#include "stdout_buffer.h"

namespace velkoran::cli {

class Console {
public:
    explicit Console(StreamText stdout_text);

    void Out(std::string_view bytes) { stdout_.Write(bytes); }
    // Someone watching a terminal sees each image as it is read; a file or pipe gets the
    // results in large writes.
    void ImageDone() {
        if (stdout_on_terminal_) stdout_.Flush();
    }
    // One message line on stderr during the scan, after the results so far; raises when
    // standard output fails, which ends the scan there.
    void Report(std::string_view text);
    // One message line on stderr once the scan is over: the results go first where
    // standard output still takes them.
    void FinalReport(std::string_view text);
    // Writes out the results where standard output still takes them, once the scan is over.
    void FinalFlush();
    // Redraws the progress line, at most once per interval and only on a terminal.
    void Progress(const ScanStats& stats, const std::string& folder);
    // Writes out the results; raises when standard output fails.
    void Flush() { stdout_.Flush(); }
    // Takes the progress line away at the end.
    void Finish() { progress_.Clear(); }

private:
    ProgressLine progress_;
    StdoutBuffer stdout_;
    bool stdout_on_terminal_;
};

}  // namespace velkoran::cli
