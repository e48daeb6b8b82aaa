#include "system/whole_file.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "image_file.h"
#include "stat_stamp.h"
#include "system/failure.h"

namespace velkoran {

namespace {

// glibc raises its mmap threshold to the size of the largest block freed so far, so once a
// large image has been read, the next large buffers come from the heap and their pages stay
// with the process after they are freed: a walk past one 16 MiB image would keep 16 MiB it
// no longer uses while the window's memo grows. Buffers this large are handed back at once;
// smaller ones stay for the next image to reuse, which spares faulting their pages in anew.
constexpr std::int64_t kReturnToSystemBytes = std::int64_t{8} << 20;

}  // namespace

void ReleaseWholeFileBuffer(char* data, std::int64_t size) noexcept {
    std::free(data);
    if (size >= kReturnToSystemBytes) ::malloc_trim(0);
}

// Non-blocking, so that a FIFO handed over by name cannot stall the program.
ImageFile::ImageFile(const std::string& path) : handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (handle_ < 0) throw FileOpenFailure(path, errno);
    struct stat st {};
    const int fd = static_cast<int>(handle_);
    const auto fail = [&](int err) {
        ::close(fd);
        throw FileOpenFailure(path, err);
    };
    if (::fstat(fd, &st) != 0) fail(errno);
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    stamp_ = StampOfStat(st);
    size_ = S_ISREG(st.st_mode) ? st.st_size : 0;
}

ImageFile::~ImageFile() { ::close(static_cast<int>(handle_)); }

std::int64_t ImageFile::ReadSome(char* data, std::int64_t size) {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), data, static_cast<std::size_t>(size));
        if (got < 0 && errno == EINTR) continue;
        return got < 0 ? 0 : got;
    }
}

}  // namespace velkoran
