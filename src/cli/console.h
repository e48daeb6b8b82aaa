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
    Console();

    void Out(std::string_view bytes) { stdout_.Write(bytes); }
    // Someone watching a terminal sees each image as it is read; a file or pipe gets the
    // results in large writes.
    void ImageDone() {
        if (stdout_on_terminal_) stdout_.Flush();
    }
    // One message line on stderr, after the results so far. Never raises: a standard
    // output that fails here is reported on stderr first and remembered.
    void Report(std::string_view text);
    // Redraws the progress line, at most once per interval and only on a terminal.
    void Progress(const ScanStats& stats, const std::string& folder);
    // Writes out the results; raises when standard output fails.
    void Flush() { stdout_.Flush(); }
    // Takes the progress line away at the end.
    void Finish() { progress_.Clear(); }

    bool StdoutFailed() const { return stdout_failed_; }

private:
    ProgressLine progress_;
    StdoutBuffer stdout_;
    bool stdout_on_terminal_;
    bool stdout_failed_ = false;
};

}  // namespace velkoran::cli
