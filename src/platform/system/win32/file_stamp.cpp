// FileIdInfo is named from Windows 8 on; an older system refuses it at run time and the
// older call serves instead.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0602

#include "system/file_stamp.h"

#include <cstring>

#include "full_path.h"
#include "handle_stamp.h"

namespace velkoran {

namespace {

// File times count 100 ns steps.
constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * kNanosecondsPerTick; }

// Asked of the open handle alone: the volume's serial number that GetFileInformationByHandle
// gives makes Wine ask its mount manager, a second process, for every image. Systems older
// than Windows 8 know no FileIdInfo and get that call instead.
bool IdentityOfHandle(HANDLE handle, FileStamp& stamp) {
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) != 0) {
        std::uint64_t low = 0;
        static_assert(sizeof id.FileId.Identifier >= sizeof low);
        std::memcpy(&low, id.FileId.Identifier, sizeof low);
        stamp.device = id.VolumeSerialNumber;
        stamp.inode = low;
        return true;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(handle, &info) == 0) return false;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return true;
}

}  // namespace

HANDLE OpenToLookAt(const std::string& path) {
    return ::CreateFileW(SystemPathOf(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool StampOfHandle(HANDLE handle, FileStamp& stamp) {
    FILE_BASIC_INFO times{};
    FILE_STANDARD_INFO standard{};
    if (::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) == 0) return false;
    if (::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) == 0) return false;
    if (!IdentityOfHandle(handle, stamp)) return false;
    stamp.size = standard.EndOfFile.QuadPart;
    stamp.modified_ns = Nanoseconds(times.LastWriteTime);
    stamp.changed_ns = Nanoseconds(times.ChangeTime);
    return true;
}

// Each file is opened for sequential reading, and the system's cache reads ahead of it;
// under Wine a second walk asking for every file's size slowed the scan to twice the time
// of the walk's own calls.
bool HintsHelp() { return false; }

std::optional<HintedFile> HintWholeFileRead(const std::string&) { return std::nullopt; }

}  // namespace velkoran
