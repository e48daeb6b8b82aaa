#include "../text_file.h"

#include <fcntl.h>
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

void TextFile::Append() { OpenWith(O_WRONLY | O_APPEND); }

void TextFile::Rewrite() { OpenWith(O_WRONLY | O_CREAT | O_TRUNC); }

void TextFile::OpenWith(int flags) {
    Drop();
    const int fd = ::open(path_.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kOpen, path_));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw InOutFailure(kIoAccessDenied);
    }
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
