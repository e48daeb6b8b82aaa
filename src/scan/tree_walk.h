// The order in which a folder walk meets a tree's entries, as a cursor, so that the walk
// and a reader going ahead of it follow one set of rules: depth first, the listing's order
// or sorted, "." and ".." passed over, no folder entered twice on one way down.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "system/failure.h"
#include "system/folder_listing.h"

namespace velkoran {

struct WalkStep {
    // True: `folder` has just been listed and is entered; false: `entry` of `folder` comes
    // up, and the walk enters it, when it is a folder, at the next step.
    bool folder_entered = false;
    const std::string* folder = nullptr;  // ends in the path separator
    const FolderEntry* entry = nullptr;
    // Set instead of both: `folder` could not be listed for a reason of its own (the
    // folder listing failure), and is passed over unless the walk is to end there.
    const Failure* not_listed = nullptr;
};

class TreeWalk {
public:
    TreeWalk(const std::string& start_folder, bool sort_entries);

    // The next step; false at the end of the tree. The step stays valid until the next call.
    // Raises the input/output failure of a process that can list no folder.
    bool Next(WalkStep& step);

private:
    struct Level {
        std::string folder;
        FolderListing listing;
        std::size_t next = 0;
    };

    // Lists `folder`, which ends in the separator, and goes down into it; false when it
    // cannot be listed or is already on the way down.
    bool Enter(const std::string& folder);
    // Goes down into `folder`, listed; false when it is already on the way down.
    bool GoDown(std::string folder, FolderListing listing);

    const bool sort_entries_;
    std::deque<Level> levels_;  // a deque keeps the outer levels where steps point to them
    std::string to_enter_;
    bool entering_ = true;
    std::optional<Failure> not_listed_;  // of the last step that had one
};

// The text from the last "." of `path` to its end, or empty when a separator follows
// that dot.
std::string ExtensionOf(const std::string& path);

// Whether the walk reads a folder's entry as an image. A name holds no separator, so the
// extension of the entry's full path is that of its name.
bool IsImageEntry(const FolderEntry& entry);

// The order of a folder's entries when the walk is asked to sort them: byte order of names.
void SortByName(std::vector<FolderEntry>& entries);

}  // namespace velkoran
