#include "../text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../io_error.h"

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
}

void TextFile::WriteLine(std::string_view line) {
    if (!IsOpen()) throw InOutFailure(kIoFileNotOpenForOutput);
    Put(line);
    Put("\r\n");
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
            // Keep what did not go out, so that the close tries it again.
            std::memmove(buffer_, buffer_ + done, used_ - done);
            used_ -= done;
            throw InOutFailure(IoCodeFromErrno(err, IoStep::kWrite, path_));
        }
        done += static_cast<std::size_t>(n);
    }
    used_ = 0;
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
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace velkoran
