#include "system/whole_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "image_file.h"
#include "system/failure.h"

namespace velkoran {

namespace {

std::optional<std::int64_t> g_read_limit;

// Nothing when the file turns out larger than `max_size`: then not a byte is read.
std::optional<ByteBuffer> ReadWholeFileOf(const std::string& path, std::optional<std::int64_t> max_size,
                                          FileReadStamp* stamp) {
    const std::int64_t started = stamp != nullptr ? FileClockNow() : 0;
    ImageFile file(path);
    if (stamp != nullptr) *stamp = {file.Stamp(), started};
    const std::int64_t size = file.Size();
    if (max_size && size > *max_size) return std::nullopt;
    // More than the address space holds is out of memory; cut to what fits in a 32-bit
    // program's size_t, a file of 4 GiB would get a small buffer that the read overruns.
    if (static_cast<std::uint64_t>(size) > static_cast<std::uint64_t>(PTRDIFF_MAX)) throw OutOfMemoryFailure();
    char* data = size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
    if (size > 0 && data == nullptr) throw OutOfMemoryFailure();
    ByteBuffer buffer(data, size);

    const std::int64_t deliverable = g_read_limit ? std::min(size, *g_read_limit) : size;
    std::int64_t done = 0;
    while (done < deliverable) {
        const std::int64_t got = file.ReadSome(data + done, std::min<std::int64_t>(deliverable - done, 1 << 30));
        if (got <= 0) break;
        done += got;
    }
    if (done < size) throw StreamReadFailure();
    return buffer;
}

}  // namespace

void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes) { g_read_limit = bytes; }

ByteBuffer ReadWholeFile(const std::string& path) { return *ReadWholeFileOf(path, std::nullopt, nullptr); }

ByteBuffer ReadWholeFile(const std::string& path, FileReadStamp& stamp) {
    return *ReadWholeFileOf(path, std::nullopt, &stamp);
}

std::optional<ByteBuffer> ReadWholeFileUpTo(const std::string& path, std::int64_t max_size, FileReadStamp& stamp) {
    return ReadWholeFileOf(path, max_size, &stamp);
}

}  // namespace velkoran
