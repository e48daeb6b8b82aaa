// The one failure type of the program: a platform operation that fails raises it, and the
// handler guard (or the CLI) shows its message.
#pragma once

#include <stdexcept>
#include <string>

namespace velkoran {

// What went wrong, so that callers decide by kind and never by the message's wording.
enum class FailureKind {
    kFileOpen,       // a file cannot be opened for reading
    kRead,           // a file gave fewer bytes than its size
    kOutOfMemory,    // an image, or what is built from it, does not fit in memory
    kInOut,          // the log, a folder or a drive: by input/output code
    kFolderListing,  // a folder that cannot be listed for a reason of its own (its path
                     // longer than the system allows, no memory for its entries): by code
    kOutput,         // a standard stream takes no more bytes
    kStopped,        // the user, or a reader that went away, asked the scan to stop
    kUnknown,        // anything else that reached a handler guard
};

class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FailureKind Kind() const { return kind_; }
    std::string Message() const { return what(); }

private:
    FailureKind kind_;
};

// The text the default error report shows: a full stop is added unless the message is
// empty or already ends in a character whose code is 46 or lower.
std::string ErrorReportText(const std::string& message);

// "Cannot open file "<path>". <reason>": the path with its control bytes written as \xNN,
// the reason being the system's text for `err` without trailing spaces, control characters
// and full stops.
Failure FileOpenFailure(const std::string& path, int err);
Failure StreamReadFailure();
Failure OutOfMemoryFailure();

}  // namespace velkoran
