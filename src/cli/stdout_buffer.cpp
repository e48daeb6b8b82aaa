#include "stdout_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/failure.h"
#include "system/system_text.h"

namespace velkoran::cli {

StdoutBuffer::StdoutBuffer(std::function<void()> before_write)
    : before_write_(std::move(before_write)), buffer_(new char[kCapacity]) {}

void StdoutBuffer::Write(std::string_view bytes) {
    if (broken_) return;
    if (used_ + bytes.size() > kCapacity) Flush();
    // A version text has no length limit of its own; one larger than the buffer skips it.
    if (bytes.size() > kCapacity) return WriteThrough(bytes);
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void StdoutBuffer::Flush() {
    if (broken_ || used_ == 0) return;
    const std::size_t used = used_;
    used_ = 0;
    WriteThrough({buffer_.get(), used});
}

void StdoutBuffer::WriteThrough(std::string_view bytes) {
    if (before_write_) before_write_();
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            broken_ = true;
            const int err = n < 0 ? errno : EIO;
            if (err == EPIPE) throw Failure(FailureKind::kStopped, "Standard output's reader went away");
            throw Failure(FailureKind::kOutput, "Cannot write to standard output. " + SystemErrorText(err));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace velkoran::cli
