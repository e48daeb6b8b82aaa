// One folder's entries, in the order the file system lists them, with names kept as raw
// bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkoran {

enum class EntryKind {
    kFolder,  // a folder or a link to one
    kFile,    // a regular file, a link to one, or a link that leads nowhere
    kOther,   // FIFO, socket or device: never read by a walk
};

struct FolderEntry {
    std::string name;
    EntryKind kind;
    // Marked hidden or system by the file system (Windows); a walk reads it all the same,
    // but the folder list does not show it.
    bool hidden = false;
};

struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};

struct FolderListing {
    FolderIdentity identity;
    std::vector<FolderEntry> entries;
};

// Lists `folder` whole and closes it again, so that a walk holds no descriptor per level
// and any depth can be walked. False when the folder cannot be listed (missing, barred);
// a listing that fails part-way keeps the entries read until then. A process out of
// descriptors raises the input/output failure instead ("Too many open files", code 4);
// a folder whose path is longer than the system allows (code 206) or whose entries do not
// fit in memory (code 8) raises the folder listing failure.
bool ListFolder(const std::string& folder, FolderListing& listing);

// Raises the input/output failure with the system's code when `folder` cannot be entered:
// a drive without a medium (21), a folder that is gone (2 or 3) or barred (5).
void CheckFolderCanBeEntered(const std::string& folder);

}  // namespace velkoran
