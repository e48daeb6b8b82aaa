#include "system/whole_file.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "image_file.h"
#include "system/failure.h"

namespace velkoran {

namespace {

// A program that does not fix glibc's bounds (SetUpProcess does) sees its mmap threshold
// rise to the largest block freed so far, so the next large buffers come from the heap and
// their pages stay with the process after they are freed: a walk past one 16 MiB image
// would keep 16 MiB it no longer uses while the window's memo grows. Buffers this large are
// handed back at once; smaller ones stay for the next image to reuse.
constexpr std::int64_t kReturnToSystemBytes = std::int64_t{8} << 20;

constexpr std::int64_t kSplicedDropBytes = std::int64_t{512} << 10;

// A pipe or a device that does not end would otherwise fill the machine's memory before
// an allocation failed: half of it is the most one stream may take.
std::int64_t MemoryForOneStream() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return std::int64_t{1} << 30;
    return static_cast<std::int64_t>(pages) * page_size / 2;
}

// Until a FIFO's writer has come, a read finds its end at once; wait for the writer's
// first bytes or its going away.
void AwaitWriter(int fd) {
    pollfd wanted{fd, POLLIN, 0};
    while (::poll(&wanted, 1, -1) < 0 && errno == EINTR) {
    }
}

FileStamp StampOf(const struct stat& st) {
    constexpr std::int64_t kNs = 1'000'000'000;
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * kNs + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * kNs + st.st_ctim.tv_nsec};
}

}  // namespace

void ReleaseWholeFileBuffer(char* data, std::int64_t size) noexcept {
    std::free(data);
    if (size >= kReturnToSystemBytes) ::malloc_trim(0);
}

// Opened without waiting, so that a FIFO without a writer does not hold the opening; a
// stream's reads wait for its bytes instead.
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
    if (S_ISREG(st.st_mode)) {
        size_ = st.st_size;
        opened_ = StampOf(st);
        first_read_waited_ = size_ > 0;  // an empty file's read asks the disk for nothing
    } else if (S_ISBLK(st.st_mode)) {
        // A block device's size is where its end lies.
        const off_t end = ::lseek(fd, 0, SEEK_END);
        if (end < 0 || ::lseek(fd, 0, SEEK_SET) != 0) fail(errno);
        size_ = end;
    } else {
        stream_limit_ = MemoryForOneStream();
        if (S_ISFIFO(st.st_mode)) AwaitWriter(fd);
    }
}

ImageFile::~ImageFile() { ::close(static_cast<int>(handle_)); }

// Another program may write to the file, or put another in its place, between two reads,
// and each read must give what the path names then. While the path names the same file
// and nothing about who may open it changed (a change of mode, owner, ACL or other
// attribute sets the change time), reading this opening again gives what a new one would:
// the file's bytes as they stand, from the same cache, written through a mapping or not,
// for a look at the path instead of an opening and a closing.
bool ImageFile::ReadAgainFromStart(const std::string& path) {
    if (opened_ == FileStamp{}) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const FileStamp now = StampOf(st);
    if (now.device != opened_.device || now.inode != opened_.inode || now.changed_ns != opened_.changed_ns)
        return false;
    offset_ = 0;
    size_ = now.size;
    return true;
}

// One page alone: the system, reading ahead of a sequential reader, then brings the rest in
// by growing steps of large cache pages, while one read of the whole file from its start
// has it brought in page by page, at nearly twice the processor time for a file not yet in
// memory.
std::int64_t ImageFile::FirstReadBytes() { return std::int64_t{4} << 10; }

// Straight from the file into the null device: the system reads every byte, from the disk
// or its cache, and reports what a read would, but copies none of them. Below about half a
// MiB, copying them into a buffer that stays in the processor's cache costs less than the
// system's splicing (a 2 KiB image: 0.4 against 0.7 microseconds).
std::int64_t ImageFile::DropSome(std::int64_t size) {
    static const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device >= 0 && size >= kSplicedDropBytes) {
        for (;;) {
            off_t from = offset_;
            const ssize_t sent = ::sendfile(null_device, static_cast<int>(handle_), IsStream() ? nullptr : &from,
                                            static_cast<std::size_t>(size));
            if (sent >= 0) {
                offset_ += sent;
                return sent;
            }
            if (errno != EINTR) break;
        }
        if (errno != EINVAL && errno != ENOSYS) return -1;
    }
    // A small read, no descriptor for the null device, or a file it cannot take bytes from.
    char scratch[64 << 10];
    return ReadSome(scratch, std::min<std::int64_t>(size, sizeof scratch));
}

// A file's first read asks for bytes the system holds already, and is a read like any
// other when it does: only when it does not, or holds part of them, does the walk go on to
// wait for the disk.
std::int64_t ImageFile::ReadSome(char* data, std::int64_t size) {
    const int fd = static_cast<int>(handle_);
    if (!first_read_done_ && !IsStream()) {
        first_read_done_ = true;
        iovec where{data, static_cast<std::size_t>(size)};
        const ssize_t got = ::preadv2(fd, &where, 1, offset_, RWF_NOWAIT);
        first_read_waited_ = got < 0 || (got < size && offset_ + got < size_);
        if (got > 0) {
            offset_ += got;
            return got;
        }
        if (got == 0) return 0;
    }
    for (;;) {
        const ssize_t got = IsStream() ? ::read(fd, data, static_cast<std::size_t>(size))
                                       : ::pread(fd, data, static_cast<std::size_t>(size), offset_);
        if (got >= 0) {
            offset_ += got;
            return got;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd wanted{fd, POLLIN, 0};
            ::poll(&wanted, 1, -1);
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

}  // namespace velkoran
