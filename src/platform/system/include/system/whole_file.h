// Reading a file whole into memory, as the extractor needs it: one buffer, sized by the
// file, released by its owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "file_stamp.h"

namespace velkoran {

// Frees a buffer that ReadWholeFile allocated; a large one's memory goes back to the system
// at once instead of staying with the process.
void ReleaseWholeFileBuffer(char* data, std::int64_t size) noexcept;

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(char* data, std::int64_t size) : data_(data, Free{size}), size_(size) {}
    const char* data() const { return data_.get(); }
    std::int64_t size() const { return size_; }
    void Release() {
        data_.reset();
        size_ = 0;
    }

private:
    struct Free {
        std::int64_t size;  // value-initialised to 0 for an empty buffer
        void operator()(char* p) const { ReleaseWholeFileBuffer(p, size); }
    };
    std::unique_ptr<char, Free> data_;
    std::int64_t size_ = 0;
};

// Opens `path` for reading and reads all its bytes. Raises the file-open failure, the
// read failure when fewer bytes arrive than the file's size, and the out-of-memory
// failure when no buffer of that size can be had.
ByteBuffer ReadWholeFile(const std::string& path);
// The same, with what the read saw of the file.
ByteBuffer ReadWholeFile(const std::string& path, FileReadStamp& stamp);
// The same for a file of at most `max_size` bytes, with what the read saw of the file;
// a larger one is closed again unread and gives nothing, so that a caller can leave large
// files to be read elsewhere.
std::optional<ByteBuffer> ReadWholeFileUpTo(const std::string& path, std::int64_t max_size, FileReadStamp& stamp);

// Test seam: while set, every whole-file read delivers at most this many bytes, the way a
// file that shrinks or a failing device would.
void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes);

}  // namespace velkoran
