#include "system/file_stamp.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/uio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velkoran {

namespace {

// Below this size a file gets a hint alone: the reader goes on without waiting for the
// disk, so that many such files are in flight at once, and a cache filled page by page
// adds little to the reads of a file this small.
constexpr std::int64_t kHintedFileBytes = std::int64_t{1} << 20;
// A larger file has at most this much of its start read here, so that stopping a walk
// never waits long for the reader; the walk's own read brings the rest in.
constexpr std::int64_t kReadThroughBytes = std::int64_t{8} << 20;
constexpr std::int64_t kFirstRead = std::int64_t{4} << 10;

// Whether the byte at `offset` is in the page cache already, asked without reading from
// the disk.
bool InCache(int fd, std::int64_t offset) {
    char byte = 0;
    iovec where{&byte, 1};
    return ::preadv2(fd, &where, 1, offset, RWF_NOWAIT) == 1;
}

// Reads the start of the file into the page cache without copying it out: one page,
// then the rest, as a sequential reader would, so that the system brings it in by
// growing steps of large cache pages. A hint (POSIX_FADV_WILLNEED) would not wait for
// the disk, but it fills the cache page by page, which costs the walk's reads of it
// nearly twice the processor time. False when the file system cannot do it.
bool ReadThroughStart(int fd, std::int64_t size) {
    static const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) return false;
    std::int64_t done = 0;
    const std::int64_t wanted = std::min(size, kReadThroughBytes);
    while (done < wanted) {
        const auto piece = static_cast<std::size_t>(done == 0 ? std::min(wanted, kFirstRead) : wanted - done);
        const ssize_t sent = ::sendfile(null_device, fd, nullptr, piece);
        if (sent > 0) {
            done += sent;
        } else if (sent == 0) {
            break;  // the file got shorter meanwhile
        } else if (errno != EINTR) {
            return done > 0;
        }
    }
    return true;
}

}  // namespace

// A file whose last byte to bring in is held already was read before (a second walk of
// a tree): the walk's own read needs nothing more.
std::optional<HintedFile> HintWholeFileRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<HintedFile> hinted;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        hinted = HintedFile{st.st_size, st.st_size == 0 || InCache(fd, std::min(st.st_size, kReadThroughBytes) - 1)};
        if (!hinted->held) {
            hinted->read_here = st.st_size >= kHintedFileBytes && ReadThroughStart(fd, st.st_size);
            if (!hinted->read_here) ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        }
    }
    ::close(fd);
    return hinted;
}

bool HintsHelp() { return true; }

}  // namespace velkoran
