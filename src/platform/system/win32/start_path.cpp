#include "system/start_path.h"

#include <windows.h>

#include "full_path.h"
#include "wide_text.h"

namespace velkoran {

std::string StartPath(const std::string& path) {
    const bool bare_drive = path.size() == 2 && path[1] == ':' && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z');
    if (!bare_drive) return path;
    // The system keeps each drive's current folder and gives it as the drive's full path.
    wchar_t full[MAX_PATH + 1] = {};
    const DWORD length = ::GetFullPathNameW(WideOf(path).c_str(), MAX_PATH + 1, full, nullptr);
    return length > 0 && length <= MAX_PATH ? Utf8Of({full, length}) : path;
}

bool NamesFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace velkoran
