/*
 * Writes bytes unbuffered to standard output or standard error, and tells whether the stream is a
 * terminal and how wide it is. A failed write is reported in the result, with a departed reader
 * kept apart from other errors.
 */
#include "system/standard_streams.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include "system/system_text.h"

namespace velkoran {

namespace {

int DescriptorOf(StandardStream stream) { return stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

StreamWrite WriteStandardStream(StandardStream stream, std::string_view bytes, StreamText) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(DescriptorOf(stream), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for it.
            const int err = n < 0 ? errno : EIO;
            // EPIPE arrives here only while SIGPIPE is ignored, as SetUpProcess arranges;
            // otherwise the signal would end the process.
            if (err == EPIPE) return {StreamWriteOutcome::kReaderGone, {}};
            return {StreamWriteOutcome::kFailed, SystemErrorText(err)};
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

bool IsTerminal(StandardStream stream) { return ::isatty(DescriptorOf(stream)) == 1; }

std::size_t TerminalColumns(StandardStream stream) {
    winsize size{};
    if (::ioctl(DescriptorOf(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

}  // namespace velkoran
