#include "full_path.h"

#include <windows.h>

#include <vector>

#include "wide_text.h"

namespace velkoran {

namespace {

constexpr std::wstring_view kExtended = L"\\\\?\\";
constexpr std::wstring_view kExtendedShare = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevice = L"\\\\.\\";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWithDrive(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

// The system's own full path of `path`, by its rules; empty when it gives none.
std::wstring SystemFullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return {};
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

// `root` followed by the names of `rest`, "." and ".." resolved, every name kept whole.
std::wstring Joined(std::wstring root, std::wstring_view rest) {
    std::vector<std::wstring_view> names;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        const std::wstring_view name = rest.substr(0, end);
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (name.empty() || name == L".") continue;
        if (name == L"..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    for (const std::wstring_view name : names) (root += L'\\') += name;
    // A drive's or a share's root needs its backslash: without it the path names the device.
    if (names.empty()) root += L'\\';
    return root;
}

std::wstring ExtendedPathOf(const std::wstring& path) {
    if (path.starts_with(kExtended) || path.starts_with(kDevice)) return path;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::size_t server_end = 2;
        while (server_end < path.size() && !IsSeparator(path[server_end])) ++server_end;
        std::size_t share_end = server_end < path.size() ? server_end + 1 : server_end;
        while (share_end < path.size() && !IsSeparator(path[share_end])) ++share_end;
        if (share_end == server_end || share_end == server_end + 1) return path;  // no share named
        std::wstring root(kExtendedShare);
        root.append(path, 2, server_end - 2);
        (root += L'\\').append(path, server_end + 1, share_end - server_end - 1);
        return Joined(std::move(root), std::wstring_view(path).substr(share_end));
    }
    if (StartsWithDrive(path) && path.size() >= 3 && IsSeparator(path[2]))
        return Joined(std::wstring(kExtended) + path.substr(0, 2), std::wstring_view(path).substr(2));
    // Not from a root: from the current folder, from the current drive's root ("\x") or from
    // a drive's own current folder ("t:", "t:x"), which the system knows.
    const bool on_drive = StartsWithDrive(path);
    const std::wstring start = on_drive ? path.substr(0, 2) : path.empty() || !IsSeparator(path[0]) ? L"." : L"\\";
    const std::wstring base = SystemFullPath(start);
    const bool from_root = StartsWithDrive(base) || (base.size() >= 2 && IsSeparator(base[0]) && IsSeparator(base[1]));
    if (!from_root || base.starts_with(kExtended) || base.starts_with(kDevice)) return path;
    return ExtendedPathOf(base + L'\\' + path.substr(on_drive ? 2 : 0));
}

}  // namespace

std::wstring SystemPathOf(std::string_view path) {
    const std::wstring wide = WideOf(path);
    // No path names no file: the call fails as the system fails it.
    if (wide.empty()) return wide;
    // A bare name such as "NUL" or "CON" is the device the system takes it for.
    if (wide.find_first_of(L"\\/:") == std::wstring::npos) {
        std::wstring device = SystemFullPath(wide);
        if (device.starts_with(kDevice)) return device;
    }
    return ExtendedPathOf(wide);
}

}  // namespace velkoran
