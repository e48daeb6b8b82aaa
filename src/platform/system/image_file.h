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

    // The bytes there are to read: a file's or a block device's size; 0 for a stream.
    std::int64_t Size() const { return size_; }
    // A pipe or a character device: its bytes are read up to its end, however many, and
    // only once.
    bool IsStream() const { return stream_limit_ > 0; }
    // How many bytes a stream may bring before they count as too many to hold.
    std::int64_t StreamLimit() const { return stream_limit_; }
    // Reads up to `size` bytes, waiting for a stream's next bytes: how many, 0 at the end,
    // -1 when reading fails.
    std::int64_t ReadSome(char* data, std::int64_t size);
    // Reads up to `size` bytes as ReadSome does without keeping them, where the system can
    // do so without copying them: how many, 0 at the end, -1 when reading fails.
    std::int64_t DropSome(std::int64_t size);
    // Makes the next read start at the first byte again, where this opening is sure to give
    // what a new opening of its path would; false where the path must be opened anew.
    bool ReadAgainFromStart(const std::string& path);
    // How many bytes a file's first read asks for, before reads of up to the rest.
    static std::int64_t FirstReadBytes();
    // Whether the first read had to wait for the system to bring the file's bytes in, or
    // the half cannot tell: what a reader ahead of the walk would have spared it.
    bool FirstReadWaited() const { return first_read_waited_; }

private:
    std::intptr_t handle_;
    std::int64_t size_ = 0;
    std::int64_t stream_limit_ = 0;
    // Where a half reads by position and checks that the path still names what it opened:
    // the next byte to read, and what the system said of the file when it was opened.
    std::int64_t offset_ = 0;
    FileStamp opened_;
    // Where a half can ask for bytes the system holds alone: whether the first read was
    // made, and whether it had to wait (true until then, and where the half cannot tell).
    bool first_read_done_ = false;
    bool first_read_waited_ = true;
};

}  // namespace velkoran
