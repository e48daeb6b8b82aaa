#include "system/file_stamp.h"

#include "handle_stamp.h"
#include "wide_text.h"

namespace velkoran {

namespace {

// File times count 100 ns steps.
constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * kNanosecondsPerTick; }

}  // namespace

HANDLE OpenToLookAt(const std::string& path) {
    return ::CreateFileW(WideOf(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

// The system reads ahead of a sequential reader by itself; only the size is wanted here.
std::optional<std::int64_t> HintWholeFileRead(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(WideOf(path).c_str(), GetFileExInfoStandard, &data) == 0) return std::nullopt;
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return std::nullopt;
    return static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
}

}  // namespace velkoran
