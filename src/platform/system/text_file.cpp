/*
 * Buffers log lines on their way to a held file and, when a write fails, tries to cut the file
 * back to its last whole block. Assign names the file, Append or Rewrite opens it, and Close
 * writes out the rest; the destructor, Assign and a new opening discard what is still buffered.
 * reached_ is the file's length so far, whole_ the end of its last complete block, and
 * pending_ends_ holds marked ends not yet written.
 */
#include "system/text_file.h"

#include <algorithm>
#include <cstring>

#include "system/io_error.h"
#include "text_file_handle.h"

namespace velkoran {

TextFile::~TextFile() { Drop(); }

void TextFile::Assign(const std::string& path) {
    Drop();
    path_ = path;
}

void TextFile::Append() { Open(false); }

void TextFile::Rewrite() { Open(true); }

void TextFile::Open(bool create_empty) {
    Drop();
    const HeldFile held = HoldFileForWriting(path_, create_empty);
    handle_ = held.handle;
    // What the file held before counts as whole, so a later cut never reaches into it.
    reached_ = whole_ = held.size;
}

void TextFile::WriteLine(std::string_view line) {
    if (!IsOpen()) throw InOutFailure(kIoFileNotOpenForOutput);
    Put(line);
    Put("\r\n");
}

void TextFile::MarkBlockEnd() {
    // The end includes buffered bytes: 1000 in the file and 200 buffered mark 1200. Ends stay in
    // rising order, which the search in SetFileSize needs.
    const std::int64_t end = reached_ + static_cast<std::int64_t>(used_);
    if (end == whole_ || (!pending_ends_.empty() && pending_ends_.back() == end)) return;
    pending_ends_.push_back(end);
}

// A full buffer goes to the file at once, so that a reader of the log meanwhile sees every
// whole piece.
void TextFile::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = std::min(kBufferSize - used_, bytes.size());
        std::memcpy(buffer_ + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
        if (used_ == kBufferSize) Flush();
    }
}

void TextFile::Flush() {
    std::size_t done = 0;
    while (done < used_) {
        int code = 0;
        const std::size_t n = WriteSome(handle_, buffer_ + done, used_ - done, path_, code);
        if (n == 0) {
            // Blocks completed by the part that was written are kept. From 1000, with ends at 1200
            // and 1500 and 300 bytes written, reached_ becomes 1300 and whole_ 1200, so the file
            // is cut to 1200.
            SetFileSize(reached_ + static_cast<std::int64_t>(done));
            // A cut that fails (a device has no size to cut) leaves the file as it is.
            if (reached_ != whole_ && CutFileTo(handle_, whole_)) reached_ = whole_;
            used_ = 0;
            pending_ends_.clear();
            throw InOutFailure(code);
        }
        done += n;
    }
    SetFileSize(reached_ + static_cast<std::int64_t>(used_));
    used_ = 0;
}

void TextFile::SetFileSize(std::int64_t size) {
    reached_ = size;
    const auto past = std::upper_bound(pending_ends_.begin(), pending_ends_.end(), size);
    if (past == pending_ends_.begin()) return;
    whole_ = *(past - 1);
    pending_ends_.erase(pending_ends_.begin(), past);
}

void TextFile::Close() {
    if (!IsOpen()) throw InOutFailure(kIoFileNotOpen);
    try {
        Flush();
    } catch (...) {
        Drop();
        throw;
    }
    const std::intptr_t handle = handle_;
    // Cleared before closing, so that a close that fails is not tried again by the destructor.
    handle_ = kNoHandle;
    pending_ends_.clear();
    if (const int code = CloseHeldFile(handle, path_); code != 0) throw InOutFailure(code);
}

void TextFile::CloseQuietly() noexcept {
    if (!IsOpen()) return;
    try {
        Close();
    } catch (...) {
    }
}

void TextFile::Drop() noexcept {
    if (IsOpen()) CloseHeldFile(handle_, path_);
    handle_ = kNoHandle;
    used_ = 0;
    pending_ends_.clear();
}

}  // namespace velkoran
