// Reading a file whole into memory, as the extractor needs it: one buffer, sized by the
// file, released by its owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace velkoran {

// Frees a buffer that a whole-file read allocated; a large one's memory goes back to the system
// at once instead of staying with the process.
void ReleaseWholeFileBuffer(char* data, std::int64_t size) noexcept;

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(char* data, std::int64_t size, bool read_once = false)
        : data_(data, Free{size}), size_(size), read_once_(read_once) {}
    const char* data() const { return data_.get(); }
    std::int64_t size() const { return size_; }
    // The bytes came from a pipe or a device that gives them once: a second read would not
    // give them again.
    bool ReadOnce() const { return read_once_; }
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
    bool read_once_ = false;
};

class ImageFile;

// One file read whole, as often as asked, each read giving its bytes as they stand then:
// a file or a block device as many as its size, a pipe or a character device up to its
// end. Where an open file keeps what its path names until it is closed (on Windows nobody
// may write, rename or delete a file held open for reading that shares reading only), a
// read after the first goes through the same opening; elsewhere it opens the path anew.
// Each read raises the file-open failure, the read failure when fewer bytes arrive than
// the file's size, and the out-of-memory failure when no buffer of that size can be had
// (for a pipe or a device that does not end, once its bytes outgrow the memory that one
// image may take).
class WholeFileReads {
public:
    explicit WholeFileReads(std::string path);
    ~WholeFileReads();
    WholeFileReads(const WholeFileReads&) = delete;
    WholeFileReads& operator=(const WholeFileReads&) = delete;

    ByteBuffer Read();
    // Reads the file through as Read does, with the same failures, but keeps none of its
    // bytes: for a read whose bytes are not needed, only that it succeeds. Its size.
    std::int64_t ReadThrough();
    // Whether the first read of the file's latest opening had to wait for the system to
    // bring its bytes in from the disk, or the system cannot tell; false before any read.
    bool FirstReadWaited() const;

private:
    ImageFile& OpenAtStart();

    std::string path_;
    std::unique_ptr<ImageFile> file_;
};

}  // namespace velkoran
