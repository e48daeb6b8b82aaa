// Files and folders made under exactly the names given, trailing dots and spaces kept and
// past 260 characters, as a program that asks for them in the "\\?\" form makes them; the
// scratch tree's own clean-up goes by the system's path rules and could not remove them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temp_tree.h"

namespace velkoran::fixtures {

class ExactNames {
public:
    ExactNames() = default;
    ExactNames(const ExactNames&) = delete;
    ExactNames& operator=(const ExactNames&) = delete;
    ~ExactNames() {
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            if (made->second)
                ::RemoveDirectoryW(Exact(made->first).c_str());
            else
                ::DeleteFileW(Exact(made->first).c_str());
        }
    }

    // `path` (UTF-8, full) made as a folder; true when it could be.
    bool Folder(const std::string& path) {
        if (::CreateDirectoryW(Exact(path).c_str(), nullptr) == 0) return false;
        made_.emplace_back(path, true);
        return true;
    }
    // `path` (UTF-8, full) made as a file holding `bytes`; true when it could be.
    bool File(const std::string& path, std::string_view bytes) {
        const HANDLE file = ::CreateFileW(Exact(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        made_.emplace_back(path, false);
        DWORD written = 0;
        const bool whole = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                           written == bytes.size();
        ::CloseHandle(file);
        return whole;
    }

private:
    static std::wstring Exact(const std::string& path) { return L"\\\\?\\" + NativePath(path).wstring(); }

    std::vector<std::pair<std::string, bool>> made_;  // path, and whether it is a folder
};

}  // namespace velkoran::fixtures
