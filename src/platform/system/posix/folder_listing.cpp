#include "system/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

#include "system/io_error.h"

namespace velkoran {

namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISDIR(mode)) return EntryKind::kFolder;
    if (S_ISREG(mode)) return EntryKind::kFile;
    return EntryKind::kOther;
}

EntryKind KindOf(int folder_fd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_DIR: return EntryKind::kFolder;
        case DT_REG: return EntryKind::kFile;
        case DT_LNK:
        case DT_UNKNOWN: {
            struct stat st {};
            // A link that leads nowhere is still a file name: reading it reports why.
            if (::fstatat(folder_fd, entry.d_name, &st, 0) != 0) return EntryKind::kFile;
            return KindOfMode(st.st_mode);
        }
        default: return EntryKind::kOther;
    }
}

// A folder the user may not list is passed over, but a process out of descriptors could
// list no folder at all: that ends the walk. A path too long or entries too many for
// memory concern this folder alone.
void RaiseIfNotTheUsersChoice(int err, IoStep step, const std::string& folder) {
    if (err == EMFILE || err == ENFILE) throw InOutFailure(IoCodeFromErrno(err, step, folder));
    if (err == ENAMETOOLONG || err == ENOMEM) throw FolderListingFailure(IoCodeFromErrno(err, step, folder));
}

struct CloseFolder {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

bool ListFolder(const std::string& folder, FolderListing& listing) {
    listing.entries.clear();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        RaiseIfNotTheUsersChoice(errno, IoStep::kOpen, folder);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        RaiseIfNotTheUsersChoice(err, IoStep::kOpen, folder);
        return false;
    }
    listing.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    const std::unique_ptr<DIR, CloseFolder> dir(::fdopendir(fd));
    if (!dir) {
        const int err = errno;
        ::close(fd);
        RaiseIfNotTheUsersChoice(err, IoStep::kOpen, folder);
        return false;
    }
    try {
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir.get());
            if (entry == nullptr) break;
            listing.entries.push_back({entry->d_name, KindOf(fd, *entry)});
        }
    } catch (const std::bad_alloc&) {
        listing.entries = {};
        throw FolderListingFailure(kIoNotEnoughMemory);
    }
    RaiseIfNotTheUsersChoice(errno, IoStep::kRead, folder);
    return true;
}

void CheckFolderCanBeEntered(const std::string& folder) {
    DIR* entered = ::opendir(folder.c_str());
    if (entered == nullptr) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kOpen, folder));
    ::closedir(entered);
}

}  // namespace velkoran
