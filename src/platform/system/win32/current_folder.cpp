/*
 * Asks for the current folder with a growing buffer and returns it as UTF-8.
 */
#include "system/current_folder.h"

#include <windows.h>

#include "wide_text.h"

namespace velkoran {

std::string CurrentFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) return "C:\\";
        if (length < buffer.size()) return Utf8Of({buffer.data(), length});
        // Here the length includes the terminating null: 300 characters give 301, then 300 < 301
        // succeeds.
        buffer.resize(length);
    }
}

}  // namespace velkoran
