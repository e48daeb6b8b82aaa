#include "system/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "change_margin.h"
#include "image_file.h"
#include "stat_stamp.h"

namespace velkoran {

namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;

}  // namespace

FileStamp StampOfStat(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            st.st_mtim.tv_sec * kNanoseconds + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * kNanoseconds + st.st_ctim.tv_nsec};
}

std::int64_t FileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * kNanoseconds + now.tv_nsec;
}

bool UnchangedSinceRead(const std::string& path, const FileReadStamp& read) {
    if (!ChangedWellBeforeRead(read)) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && StampOfStat(st) == read.file;
}

std::optional<std::int64_t> HintWholeFileRead(const std::string& path, std::int64_t min_bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (st.st_size >= min_bytes) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return std::nullopt;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
    return static_cast<std::int64_t>(st.st_size);
}

}  // namespace velkoran
