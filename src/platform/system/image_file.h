// What each system half supplies to the whole-file read; the read itself is shared.
#pragma once

#include <cstdint>
#include <string>

#include "system/file_stamp.h"

namespace velkoran {

// An image opened for reading, so that no other program can write to it meanwhile (on
// Windows one that already writes to it makes the opening fail).
class ImageFile {
public:
    // Raises the file-open failure.
    explicit ImageFile(const std::string& path);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    const FileStamp& Stamp() const { return stamp_; }
    // The bytes there are to read: 0 for what is no regular file.
    std::int64_t Size() const { return size_; }
    // Reads up to `size` bytes: how many, 0 at the end or when reading fails.
    std::int64_t ReadSome(char* data, std::int64_t size);

private:
    std::intptr_t handle_;
    FileStamp stamp_;
    std::int64_t size_ = 0;
};

// A moment on the clock the file system takes its times from.
std::int64_t FileClockNow();

}  // namespace velkoran
