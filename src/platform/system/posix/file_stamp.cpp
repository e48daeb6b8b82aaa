#include "system/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkoran {

std::optional<std::int64_t> HintWholeFileRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::int64_t> size;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        size = st.st_size;
    }
    ::close(fd);
    return size;
}

bool HintsHelp() { return true; }

}  // namespace velkoran
