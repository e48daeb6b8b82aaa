/*
 * Lists a folder's entries with their kinds, and records the device and inode numbers that
 * identify it. Everything goes through one open descriptor, so the identity and the entries belong
 * to the same folder even if its path is renamed meanwhile.
 */
#include "../folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // Links, and entries whose file system reports no type, need a stat; flags of 0 make it
        // follow the link, so a link to a folder counts as a folder.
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

}  // namespace

bool ListFolder(const std::string& folder, FolderListing& listing) {
    listing.entries.clear();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    listing.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    // From here on `dir` owns the descriptor and closedir() closes it; only a failed fdopendir()
    // leaves that to this function.
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir))
        listing.entries.push_back({entry->d_name, KindOf(fd, *entry)});
    ::closedir(dir);
    return true;
}

}  // namespace velkoran
