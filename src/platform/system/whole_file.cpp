#include "system/whole_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "image_file.h"
#include "test_hooks.h"
#include "system/failure.h"

namespace velkoran {

std::optional<std::int64_t> g_read_limit;
std::function<void()> g_after_read;

namespace {

void AfterRead() {
    if (g_after_read) g_after_read();
}

// A stream's buffer starts at this size and doubles as its bytes arrive.
constexpr std::int64_t kFirstStreamBytes = std::int64_t{64} << 10;
constexpr std::int64_t kLargestRead = std::int64_t{1} << 30;

struct FreeBuffer {
    void operator()(char* data) const { std::free(data); }
};

// Reads a file's `size` bytes into `data`, or with no `data` drops them: how many arrived.
std::int64_t ReadSized(ImageFile& file, std::int64_t size, char* data) {
    const std::int64_t deliverable = g_read_limit ? std::min(size, *g_read_limit) : size;
    std::int64_t done = 0;
    while (done < deliverable) {
        const std::int64_t piece = std::min(deliverable - done, done == 0 ? ImageFile::FirstReadBytes() : kLargestRead);
        const std::int64_t got = data != nullptr ? file.ReadSome(data + done, piece) : file.DropSome(piece);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

ByteBuffer ReadStream(ImageFile& file) {
    std::unique_ptr<char, FreeBuffer> data;
    std::int64_t capacity = 0;
    std::int64_t done = 0;
    for (;;) {
        if (done == capacity) {
            const std::int64_t grown = capacity == 0 ? kFirstStreamBytes : capacity * 2;
            if (grown > file.StreamLimit()) throw OutOfMemoryFailure();
            char* more = static_cast<char*>(std::realloc(data.get(), static_cast<std::size_t>(grown)));
            if (more == nullptr) throw OutOfMemoryFailure();
            static_cast<void>(data.release());
            data.reset(more);
            capacity = grown;
        }
        const std::int64_t got = file.ReadSome(data.get() + done, std::min(capacity - done, kLargestRead));
        if (got < 0) throw StreamReadFailure();
        if (got == 0) break;
        done += got;
    }
    return ByteBuffer(data.release(), done, true);
}

ByteBuffer ReadFileOfItsSize(ImageFile& file) {
    const std::int64_t size = file.Size();
    // More than the address space holds is out of memory; cut to what fits in a 32-bit
    // program's size_t, a file of 4 GiB would get a small buffer that the read overruns.
    if (static_cast<std::uint64_t>(size) > static_cast<std::uint64_t>(PTRDIFF_MAX)) throw OutOfMemoryFailure();
    char* data = size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
    if (size > 0 && data == nullptr) throw OutOfMemoryFailure();
    ByteBuffer buffer(data, size);
    if (ReadSized(file, size, data) < size) throw StreamReadFailure();
    return buffer;
}

}  // namespace

WholeFileReads::WholeFileReads(std::string path) : path_(std::move(path)) {}

WholeFileReads::~WholeFileReads() = default;

// The earlier opening is closed before the path is opened anew, so that a read never holds
// two descriptors.
ImageFile& WholeFileReads::OpenAtStart() {
    if (file_ == nullptr || !file_->ReadAgainFromStart(path_)) {
        file_.reset();
        file_ = std::make_unique<ImageFile>(path_);
    }
    return *file_;
}

ByteBuffer WholeFileReads::Read() {
    ImageFile& file = OpenAtStart();
    ByteBuffer buffer = file.IsStream() ? ReadStream(file) : ReadFileOfItsSize(file);
    AfterRead();
    return buffer;
}

bool WholeFileReads::FirstReadWaited() const { return file_ != nullptr && file_->FirstReadWaited(); }

std::int64_t WholeFileReads::ReadThrough() {
    ImageFile& file = OpenAtStart();
    if (file.IsStream()) return ReadStream(file).size();
    const std::int64_t size = file.Size();
    if (ReadSized(file, size, nullptr) < size) throw StreamReadFailure();
    AfterRead();
    return size;
}

}  // namespace velkoran
