#include "system/whole_file.h"

#include <windows.h>

#include <cstdlib>

#include "full_path.h"
#include "image_file.h"
#include "system/failure.h"

namespace velkoran {

// The C runtime hands a large block back to the system when it is freed.
void ReleaseWholeFileBuffer(char* data, std::int64_t) noexcept { std::free(data); }

// Shared for reading only: a file that another program holds open for writing is refused,
// and none can start writing to it during the read.
ImageFile::ImageFile(const std::string& path)
    : handle_(
          reinterpret_cast<std::intptr_t>(::CreateFileW(SystemPathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr))) {
    const auto file = reinterpret_cast<HANDLE>(handle_);
    if (file == INVALID_HANDLE_VALUE) throw FileOpenFailure(path, static_cast<int>(::GetLastError()));
    // A device or a pipe has no size and nothing to read whole.
    if (::GetFileType(file) != FILE_TYPE_DISK) return;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) == 0) {
        const auto error = static_cast<int>(::GetLastError());
        ::CloseHandle(file);
        throw FileOpenFailure(path, error);
    }
    size_ = size.QuadPart;
}

ImageFile::~ImageFile() { ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

// Opened for reading with reading shared only, a file can be neither written, nor renamed
// or deleted (nor can a folder above it) until it is closed: a second opening would give
// the same bytes, for a new round trip to the system. A pipe has no start to go back to.
bool ImageFile::ReadAgainFromStart(const std::string&) {
    return ::SetFilePointerEx(reinterpret_cast<HANDLE>(handle_), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

// The system reads ahead of a reader by itself: a small first read would only cost one
// more call per image.
std::int64_t ImageFile::FirstReadBytes() { return std::int64_t{1} << 30; }

std::int64_t ImageFile::DropSome(std::int64_t size) {
    char scratch[64 << 10];
    return ReadSome(scratch, size < static_cast<std::int64_t>(sizeof scratch) ? size : sizeof scratch);
}

std::int64_t ImageFile::ReadSome(char* data, std::int64_t size) {
    DWORD got = 0;
    if (::ReadFile(reinterpret_cast<HANDLE>(handle_), data, static_cast<DWORD>(size), &got, nullptr) == 0) return 0;
    return got;
}

}  // namespace velkoran
