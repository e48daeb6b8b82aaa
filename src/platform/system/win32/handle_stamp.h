// What the Windows half shares about open files: a handle that closes itself and the stamp of
// a file it holds.
#pragma once

#include <windows.h>

#include <string>

#include "system/file_stamp.h"

namespace velkoran {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (IsOpen()) ::CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Opens `path` (UTF-8) only to look at it: no access to its bytes, so that no other
// holder's sharing mode refuses it, and a folder as well as a file.
HANDLE OpenToLookAt(const std::string& path);
// The stamp of the file `handle` holds; false when the system cannot tell it.
bool StampOfHandle(HANDLE handle, FileStamp& stamp);

}  // namespace velkoran
