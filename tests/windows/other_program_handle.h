// A handle on a file as another program would hold it, with its own access and sharing, for
// the rows where Windows' sharing modes decide what the scanner may do.
#pragma once

#include <windows.h>

#include <string>

namespace velkoran::fixtures {

class OtherProgramHandle {
public:
    // `path` in UTF-8; others may do anything with the file while this handle holds it.
    OtherProgramHandle(const std::string& path, DWORD access) {
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), length);
        handle_ = ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    }
    ~OtherProgramHandle() {
        if (Holds()) ::CloseHandle(handle_);
    }
    OtherProgramHandle(const OtherProgramHandle&) = delete;
    OtherProgramHandle& operator=(const OtherProgramHandle&) = delete;
    bool Holds() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

}  // namespace velkoran::fixtures
