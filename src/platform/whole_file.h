// Reading a file whole into memory, as the extractor needs it: one buffer, sized by the
// file, released by its owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace velkoran {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(char* data, std::int64_t size) : data_(data), size_(size) {}
    const char* data() const { return data_.get(); }
    std::int64_t size() const { return size_; }
    void Release() {
        data_.reset();
        size_ = 0;
    }

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> data_;
    std::int64_t size_ = 0;
};

// Opens `path` for reading and reads all its bytes. Raises the file-open failure, the
// read failure when fewer bytes arrive than the file's size, and the out-of-memory
// failure when no buffer of that size can be had.
ByteBuffer ReadWholeFile(const std::string& path);

// Test seam: while set, every whole-file read delivers at most this many bytes, the way a
// file that shrinks or a failing device would.
void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes);

}  // namespace velkoran
