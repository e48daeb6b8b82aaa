// The one failure type of the program: a platform operation that fails raises it, and the
// handler guard (or the CLI) shows its message.
#pragma once

#include <stdexcept>
#include <string>

namespace velkoran {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The text the default error report shows: a full stop is added unless the message is
// empty or already ends in a character whose code is 46 or lower.
std::string ErrorReportText(const std::string& message);

// "Cannot open file "<path>". <reason>", the reason being the system's text for `err`
// without trailing spaces, control characters and full stops.
Failure FileOpenFailure(const std::string& path, int err);
Failure StreamReadFailure();
Failure OutOfMemoryFailure();

}  // namespace velkoran
