// Changes to a file that leave its times telling nothing, as another program can make them:
// writes through a shared mapping (once a page is dirty, further writes to it move no
// time until the system writes it back), and a rewrite whose modification time is put
// back (on file systems whose change time is the modification time, the whole stamp).
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace velkoran::fixtures {

// A file's start mapped for writing, as a program that edits a file in place holds it.
// Its first write dirties the page and moves the file's times; later ones, until the system
// writes the page back, move nothing.
class SharedMapping {
public:
    SharedMapping(const std::string& path, std::size_t size) : size_(size) {
        fd_ = ::open(path.c_str(), O_RDWR);
        EXPECT_GE(fd_, 0) << path;
        mapped_ = fd_ < 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        EXPECT_NE(mapped_, MAP_FAILED) << path;
    }
    ~SharedMapping() {
        if (mapped_ != MAP_FAILED) ::munmap(mapped_, size_);
        if (fd_ >= 0) ::close(fd_);
    }
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;

    void Write(std::string_view bytes) {
        if (mapped_ != MAP_FAILED) std::memcpy(mapped_, bytes.data(), std::min(bytes.size(), size_));
    }

private:
    std::size_t size_;
    int fd_ = -1;
    void* mapped_ = MAP_FAILED;
};

// Overwrites the start of `path` with `bytes` and puts its times back as they were.
inline void RewriteKeepingTimes(const std::string& path, std::string_view bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0) << path;
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(fd, times);
    ::close(fd);
}

// Has the system forget the bytes of `path` it holds, so that the next read comes from the
// disk, as on a tree not read since the machine started (where the system can: not on a
// file system kept in memory).
inline void DropFromMemory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << path;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Whether the system holds the first page of `path` in memory.
inline bool HeldInMemory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0) << path;
    void* mapped = fd < 0 ? MAP_FAILED : ::mmap(nullptr, 1, PROT_READ, MAP_SHARED, fd, 0);
    unsigned char held = 0;
    if (mapped != MAP_FAILED) {
        EXPECT_EQ(::mincore(mapped, 1, &held), 0) << path;
        ::munmap(mapped, 1);
    }
    if (fd >= 0) ::close(fd);
    return (held & 1) != 0;
}

}  // namespace velkoran::fixtures
