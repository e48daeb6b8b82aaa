#include "system/file_stamp.h"

#include "change_margin.h"
#include "image_file.h"
#include "full_path.h"
#include "handle_stamp.h"

namespace velkoran {

namespace {

// File times count 100 ns steps.
constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * kNanosecondsPerTick; }

}  // namespace

HANDLE OpenToLookAt(const std::string& path) {
    return ::CreateFileW(SystemPathOf(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool StampOfHandle(HANDLE handle, FileStamp& stamp) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (::GetFileInformationByHandle(handle, &info) == 0) return false;
    if (::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) == 0) return false;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    stamp.size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    stamp.modified_ns = Nanoseconds(times.LastWriteTime);
    stamp.changed_ns = Nanoseconds(times.ChangeTime);
    return true;
}

std::int64_t FileClockNow() {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    return static_cast<std::int64_t>(ticks) * kNanosecondsPerTick;
}

bool UnchangedSinceRead(const std::string& path, const FileReadStamp& read) {
    if (!ChangedWellBeforeRead(read)) return false;
    const FileHandle file(OpenToLookAt(path));
    FileStamp now;
    return file.IsOpen() && StampOfHandle(file.get(), now) && now == read.file;
}

// The system reads ahead of a sequential reader by itself; only the size is wanted here.
std::optional<std::int64_t> HintWholeFileRead(const std::string& path, std::int64_t) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(SystemPathOf(path).c_str(), GetFileExInfoStandard, &data) == 0) return std::nullopt;
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return std::nullopt;
    return static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
}

}  // namespace velkoran
