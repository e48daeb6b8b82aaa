#include "system/text_file.h"

#include <windows.h>

#include <algorithm>

#include "full_path.h"
#include "system/io_error.h"
#include "text_file_handle.h"

namespace velkoran {

namespace {

HANDLE HandleOf(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }

int LastIoCode() { return static_cast<int>(::GetLastError()); }

}  // namespace

HeldFile HoldFileForWriting(const std::string& path, bool create_empty) {
    // Others may read the log while it is open but not write to it. Never CREATE_ALWAYS:
    // the file is emptied only once this handle holds it, so a log that someone else holds
    // keeps every byte.
    const HANDLE file = ::CreateFileW(SystemPathOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      create_empty ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw InOutFailure(LastIoCode());
    const auto handle = reinterpret_cast<std::intptr_t>(file);
    const auto fail = [&]() {
        const int code = LastIoCode();
        ::CloseHandle(file);
        throw InOutFailure(code);
    };
    // A device (NUL, a console) has no size and takes every write where it stands.
    if (::GetFileType(file) != FILE_TYPE_DISK) return {handle, 0};
    if (create_empty) {
        if (!CutFileTo(handle, 0)) fail();
        return {handle, 0};
    }
    LARGE_INTEGER end{};
    if (::SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END) == 0) fail();
    return {handle, end.QuadPart};
}

std::size_t WriteSome(std::intptr_t handle, const char* data, std::size_t size, const std::string&, int& code) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
    if (::WriteFile(HandleOf(handle), data, chunk, &written, nullptr) == 0) {
        code = LastIoCode();
        return 0;
    }
    // A write that takes nothing and names no error: the disk is full.
    if (written == 0) code = kIoDiskFull;
    return written;
}

bool CutFileTo(std::intptr_t handle, std::int64_t size) {
    LARGE_INTEGER at{};
    at.QuadPart = size;
    return ::SetFilePointerEx(HandleOf(handle), at, nullptr, FILE_BEGIN) != 0 && ::SetEndOfFile(HandleOf(handle)) != 0;
}

int CloseHeldFile(std::intptr_t handle, const std::string&) {
    return ::CloseHandle(HandleOf(handle)) != 0 ? 0 : LastIoCode();
}

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace velkoran
