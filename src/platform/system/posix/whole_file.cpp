#include "system/whole_file.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "system/failure.h"
#include "stat_stamp.h"

namespace velkoran {

namespace {

std::optional<std::int64_t> g_read_limit;

// glibc raises its mmap threshold to the size of the largest block freed so far, so once a
// large image has been read, the next large buffers come from the heap and their pages stay
// with the process after they are freed: a walk past one 16 MiB image would keep 16 MiB it
// no longer uses while the window's memo grows. Buffers this large are handed back at once;
// smaller ones stay for the next image to reuse, which spares faulting their pages in anew.
constexpr std::int64_t kReturnToSystemBytes = std::int64_t{8} << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

void ReleaseWholeFileBuffer(char* data, std::int64_t size) noexcept {
    std::free(data);
    if (size >= kReturnToSystemBytes) ::malloc_trim(0);
}

void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes) { g_read_limit = bytes; }

namespace {

// Nothing when the file turns out larger than `max_size`: then not a byte is read.
std::optional<ByteBuffer> ReadWholeFileOf(const std::string& path, std::optional<std::int64_t> max_size,
                                          FileReadStamp* stamp) {
    const std::int64_t started = stamp != nullptr ? FileClockNow() : 0;
    // Non-blocking, so that a FIFO handed over by name cannot stall the program.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) throw FileOpenFailure(path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw FileOpenFailure(path, errno);
    if (S_ISDIR(st.st_mode)) throw FileOpenFailure(path, EISDIR);
    if (stamp != nullptr) *stamp = {StampOfStat(st), started};

    const std::int64_t size = S_ISREG(st.st_mode) ? st.st_size : 0;
    if (max_size && size > *max_size) return std::nullopt;
    char* data = size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
    if (size > 0 && data == nullptr) throw OutOfMemoryFailure();
    ByteBuffer buffer(data, size);

    const std::int64_t deliverable = g_read_limit ? std::min(size, *g_read_limit) : size;
    std::int64_t done = 0;
    while (done < deliverable) {
        const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(deliverable - done, 1 << 30));
        const ssize_t got = ::read(fd.get(), data + done, chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    if (done < size) throw StreamReadFailure();
    return buffer;
}

}  // namespace

ByteBuffer ReadWholeFile(const std::string& path) { return *ReadWholeFileOf(path, std::nullopt, nullptr); }

ByteBuffer ReadWholeFile(const std::string& path, FileReadStamp& stamp) {
    return *ReadWholeFileOf(path, std::nullopt, &stamp);
}

std::optional<ByteBuffer> ReadWholeFileUpTo(const std::string& path, std::int64_t max_size, FileReadStamp& stamp) {
    return ReadWholeFileOf(path, max_size, &stamp);
}

}  // namespace velkoran
