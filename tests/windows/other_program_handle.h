// A handle on a file as another program would hold it, with its own access and sharing, for
// the rows where Windows' sharing modes decide what the scanner may do.
#pragma once

#include <windows.h>

#include <string>

#include "support/temp_tree.h"

namespace velkoran::fixtures {

class OtherProgramHandle {
public:
    // `path` in UTF-8; others may do anything with the file while this handle holds it.
    OtherProgramHandle(const std::string& path, DWORD access)
        : handle_(::CreateFileW(NativePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr)) {}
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
