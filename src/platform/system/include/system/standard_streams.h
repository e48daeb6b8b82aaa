// The process's standard output and error, for the command-line scanner: whole writes with
// what became of them, and what kind of thing is on the other end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkoran {

enum class StandardStream { kOutput, kError };

// What the bytes written are, so that a terminal that takes characters shows them right.
enum class StreamText { kSystemText, kUtf8 };

enum class StreamWriteOutcome {
    kWritten,     // every byte
    kReaderGone,  // a pipe whose reader closed its end
    kFailed,      // anything else; `reason` says what
};

struct StreamWrite {
    StreamWriteOutcome outcome = StreamWriteOutcome::kWritten;
    std::string reason;  // the system's text for the error
};

// Writes all of `bytes`, or as many as the stream takes before it fails.
StreamWrite WriteStandardStream(StandardStream stream, std::string_view bytes,
                                StreamText text = StreamText::kSystemText);
bool IsTerminal(StandardStream stream);
// The width of the terminal the stream shows on; 80 when it cannot be told.
std::size_t TerminalColumns(StandardStream stream);

}  // namespace velkoran
