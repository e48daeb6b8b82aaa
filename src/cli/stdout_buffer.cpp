/*
 * Collects output bytes and hands them on in order, when the next piece would not fit or on
 * Flush(). A failed write marks the buffer broken before it throws, and from then on Write and
 * Flush return without doing anything.
 */
#include "stdout_buffer.h"

#include <cstring>

#include "system/failure.h"

namespace velkoran::cli {

StdoutBuffer::StdoutBuffer(std::function<void()> before_write, StreamText text)
    : before_write_(std::move(before_write)), text_(text), buffer_(new char[kCapacity]) {}

void StdoutBuffer::Write(std::string_view bytes) {
    if (broken_) return;
    // Flushed first even for an oversized piece, which would otherwise overtake the bytes already
    // waiting.
    if (used_ + bytes.size() > kCapacity) Flush();
    // A version text has no length limit of its own; one larger than the buffer skips it.
    if (bytes.size() > kCapacity) return WriteThrough(bytes);
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void StdoutBuffer::Flush() {
    if (broken_ || used_ == 0) return;
    const std::size_t used = used_;
    // Reset before the write, so that a throw leaves nothing to be sent a second time.
    used_ = 0;
    WriteThrough({buffer_.get(), used});
}

void StdoutBuffer::WriteThrough(std::string_view bytes) {
    if (before_write_) before_write_();
    const StreamWrite written = WriteStandardStream(StandardStream::kOutput, bytes, text_);
    if (written.outcome == StreamWriteOutcome::kWritten) return;
    broken_ = true;
    if (written.outcome == StreamWriteOutcome::kReaderGone)
        throw Failure(FailureKind::kStopped, "Standard output's reader went away");
    throw Failure(FailureKind::kOutput, "Cannot write to standard output. " + written.reason);
}

}  // namespace velkoran::cli
