#include "system/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "system/io_error.h"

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
    // Never O_TRUNC: the file is emptied only once this handle holds it, so a log that
    // someone else holds keeps every byte.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (create_empty ? O_CREAT : 0);
    const int fd = ::open(path_.c_str(), flags, 0666);
    if (fd < 0) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kOpen, path_));
    const auto fail = [&](int code) {
        ::close(fd);
        throw InOutFailure(code);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(IoCodeFromErrno(errno, IoStep::kOpen, path_));
    if (S_ISDIR(st.st_mode)) fail(kIoAccessDenied);
    // Only a regular file is held: a device or a pipe takes any number of writers by
    // nature. A file system that offers no locks at all still takes the log.
    const bool regular = S_ISREG(st.st_mode);
    if (regular && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) fail(kIoSharingViolation);
    if (regular && create_empty && ::ftruncate(fd, 0) != 0) fail(IoCodeFromErrno(errno, IoStep::kWrite, path_));
    fd_ = fd;
    reached_ = whole_ = regular && !create_empty ? st.st_size : 0;
}

void TextFile::WriteLine(std::string_view line) {
    if (!IsOpen()) throw InOutFailure(kIoFileNotOpenForOutput);
    Put(line);
    Put("\r\n");
}

void TextFile::MarkBlockEnd() {
    const std::int64_t end = reached_ + static_cast<std::int64_t>(used_);
    if (end == whole_ || (!pending_ends_.empty() && pending_ends_.back() == end)) return;
    pending_ends_.push_back(end);
}

void TextFile::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        if (used_ == kBufferSize) Flush();
        const std::size_t n = std::min(kBufferSize - used_, bytes.size());
        std::memcpy(buffer_ + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
    }
}

void TextFile::Flush() {
    std::size_t done = 0;
    while (done < used_) {
        const ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            SetFileSize(reached_ + static_cast<std::int64_t>(done));
            // A cut that fails (a device has no size to cut) leaves the file as it is.
            if (reached_ != whole_ && ::ftruncate(fd_, whole_) == 0) reached_ = whole_;
            used_ = 0;
            pending_ends_.clear();
            throw InOutFailure(IoCodeFromErrno(err, IoStep::kWrite, path_));
        }
        done += static_cast<std::size_t>(n);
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
    const int fd = fd_;
    fd_ = -1;
    pending_ends_.clear();
    if (::close(fd) != 0) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kWrite, path_));
}

void TextFile::CloseQuietly() noexcept {
    if (!IsOpen()) return;
    try {
        Close();
    } catch (...) {
    }
}

void TextFile::Drop() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    used_ = 0;
    pending_ends_.clear();
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace velkoran
