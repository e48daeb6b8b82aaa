#include "system/folder_listing.h"

#include "full_path.h"
#include "handle_stamp.h"
#include "system/io_error.h"
#include "wide_text.h"

namespace velkoran {

namespace {

// A folder the user may not list is passed over, but a process out of handles or memory
// could list no folder at all, and a path past the system's 32,767 characters is the
// program's limit, not the user's choice: those are told.
void RaiseIfNotTheUsersChoice(DWORD error) {
    if (error == ERROR_TOO_MANY_OPEN_FILES || error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY)
        throw InOutFailure(error == ERROR_TOO_MANY_OPEN_FILES ? kIoTooManyOpenFiles : kIoNotEnoughMemory);
    if (error == ERROR_FILENAME_EXCED_RANGE) throw InOutFailure(static_cast<int>(error));
}

FolderIdentity IdentityOf(const std::string& folder) {
    const FileHandle handle(OpenToLookAt(folder));
    FileStamp stamp;
    if (!handle.IsOpen() || !StampOfHandle(handle.get(), stamp)) return {};
    return {stamp.device, stamp.inode};
}

}  // namespace

bool ListFolder(const std::string& folder, FolderListing& listing) {
    listing.entries.clear();
    std::wstring pattern = SystemPathOf(folder);
    if (pattern.empty() || pattern.back() != L'\\') pattern += L'\\';
    pattern += L"*.*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        RaiseIfNotTheUsersChoice(::GetLastError());
        return false;
    }
    listing.identity = IdentityOf(folder);
    // Every entry is kept, whatever its attributes (read-only, hidden, system, volume
    // label, directory, archive): hidden and system files are read and such folders walked.
    for (;;) {
        const bool is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool hidden = (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        listing.entries.push_back({Utf8Of(found.cFileName), is_folder ? EntryKind::kFolder : EntryKind::kFile, hidden});
        if (::FindNextFileW(search, &found) == 0) break;
    }
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    RaiseIfNotTheUsersChoice(error);
    return true;
}

void CheckFolderCanBeEntered(const std::string& folder) {
    const FileHandle handle(OpenToLookAt(folder));
    if (!handle.IsOpen()) throw InOutFailure(static_cast<int>(::GetLastError()));
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(handle.get(), &info) == 0) throw InOutFailure(static_cast<int>(::GetLastError()));
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) throw InOutFailure(kIoPathNotFound);
}

}  // namespace velkoran
