// The floor under velkoran-scan.exe: a walk of a tree with the system's own calls and one
// read of each ".bin" file, nothing of ours around them, so that the time the scanner takes
// beyond it is ours. Per folder FindFirstFileW over "folder\*.*" and FindNextFileW; per
// image CreateFileW, one ReadFile of the size the listing gave, CloseHandle.
// Usage: win32_floor FOLDER   prints "images=N bytes=N".
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Totals {
    unsigned long long images = 0;
    unsigned long long bytes = 0;
};

bool IsImage(const std::wstring& name) { return name.size() >= 4 && name.compare(name.size() - 4, 4, L".bin") == 0; }

void Walk(const std::wstring& folder, std::vector<char>& buffer, Totals& totals) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            if (name != L"." && name != L"..") Walk(folder + L"\\" + name, buffer, totals);
            continue;
        }
        if (!IsImage(name)) continue;
        const HANDLE file = ::CreateFileW((folder + L"\\" + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue;
        if (buffer.size() < found.nFileSizeLow) buffer.resize(found.nFileSizeLow);
        DWORD got = 0;
        if (::ReadFile(file, buffer.data(), found.nFileSizeLow, &got, nullptr) != 0) totals.bytes += got;
        ++totals.images;
        ::CloseHandle(file);
    } while (::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr || count != 2) {
        std::fputs("usage: win32_floor FOLDER\n", stderr);
        return 2;
    }
    std::vector<char> buffer(1 << 16);
    Totals totals;
    Walk(words[1], buffer, totals);
    std::printf("images=%llu bytes=%llu\n", totals.images, totals.bytes);
    return 0;
}
