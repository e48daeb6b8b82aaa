#include "system/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/io_error.h"
#include "text_file_handle.h"

namespace velkoran {

HeldFile HoldFileForWriting(const std::string& path, bool create_empty) {
    // Never O_TRUNC: the file is emptied only once this handle holds it, so a log that
    // someone else holds keeps every byte.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (create_empty ? O_CREAT : 0);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kOpen, path));
    const auto fail = [&](int code) {
        ::close(fd);
        throw InOutFailure(code);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(IoCodeFromErrno(errno, IoStep::kOpen, path));
    if (S_ISDIR(st.st_mode)) fail(kIoAccessDenied);
    // Only a regular file is held: a device or a pipe takes any number of writers by
    // nature. A file system that offers no locks at all still takes the log.
    const bool regular = S_ISREG(st.st_mode);
    if (regular && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) fail(kIoSharingViolation);
    if (regular && create_empty && ::ftruncate(fd, 0) != 0) fail(IoCodeFromErrno(errno, IoStep::kWrite, path));
    return {fd, regular && !create_empty ? static_cast<std::int64_t>(st.st_size) : 0};
}

std::size_t WriteSome(std::intptr_t handle, const char* data, std::size_t size, const std::string& path, int& code) {
    for (;;) {
        const ssize_t n = ::write(static_cast<int>(handle), data, size);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR) continue;
        code = IoCodeFromErrno(n < 0 ? errno : ENOSPC, IoStep::kWrite, path);
        return 0;
    }
}

bool CutFileTo(std::intptr_t handle, std::int64_t size) { return ::ftruncate(static_cast<int>(handle), size) == 0; }

int CloseHeldFile(std::intptr_t handle, const std::string& path) {
    return ::close(static_cast<int>(handle)) == 0 ? 0 : IoCodeFromErrno(errno, IoStep::kWrite, path);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace velkoran
