/*
 * Walks a tree with an explicit stack of levels instead of recursion, giving one step for each
 * call of Next. Meeting a folder's entry only notes its path in to_enter_; the following call
 * lists it, pushes a level and reports it as entered. Steps point into levels_, to_enter_ and
 * not_listed_, so the next call may invalidate them.
 */
#include "tree_walk.h"

#include <algorithm>
#include <new>

#include "system/io_error.h"
#include "system/path_separator.h"

namespace velkoran {

TreeWalk::TreeWalk(const std::string& start_folder, bool sort_entries)
    : sort_entries_(sort_entries), to_enter_(start_folder) {}

bool TreeWalk::Next(WalkStep& step) {
    if (entering_) {
        entering_ = false;
        // A drive's root already ends in the separator and gets no second one.
        if (to_enter_.empty() || to_enter_.back() != kPathSeparator) to_enter_ += kPathSeparator;
        try {
            // When Enter returns false, control falls through to the loop below and the walk goes
            // on with the parent's next entry, without a step for the folder.
            if (Enter(to_enter_)) {
                step = {true, &levels_.back().folder, nullptr};
                return true;
            }
        } catch (const Failure& failure) {
            if (failure.Kind() != FailureKind::kFolderListing) throw;
            not_listed_ = failure;
            step = {false, &to_enter_, nullptr, &*not_listed_};
            return true;
        }
    }
    while (!levels_.empty()) {
        Level& level = levels_.back();
        if (level.next < level.listing.entries.size()) {
            const FolderEntry& entry = level.listing.entries[level.next++];
            if (entry.kind == EntryKind::kFolder && entry.name != "." && entry.name != "..") {
                // For "a/" listing folder b and then x.bin, the steps are: a/ entered, entry b,
                // a/b/ entered, the entries of b, entry x.bin.
                entering_ = true;
                to_enter_ = level.folder + entry.name + kPathSeparator;
            }
            step = {false, &level.folder, &entry};
            return true;
        }
        // A level is popped on the call after its last entry's step, since that step still points
        // into it.
        levels_.pop_back();
    }
    return false;
}

bool TreeWalk::Enter(const std::string& folder) {
    FolderListing listing;
    if (!ListFolder(folder, listing)) return false;
    try {
        return GoDown(folder, std::move(listing));
    } catch (const std::bad_alloc&) {
        throw FolderListingFailure(kIoNotEnoughMemory);
    }
}

bool TreeWalk::GoDown(std::string folder, FolderListing listing) {
    // A link back into the tree would otherwise be followed round and round.
    for (const Level& level : levels_)
        if (level.listing.identity == listing.identity) return false;
    if (sort_entries_) SortByName(listing.entries);
    levels_.push_back({std::move(folder), std::move(listing)});
    return true;
}

std::string ExtensionOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find_first_of(kExtensionBounds, dot) != std::string::npos) return {};
    return path.substr(dot);
}

bool IsImageEntry(const FolderEntry& entry) {
    // The comparison is case-sensitive and takes the last dot: "fw.v2.bin" is an image, "fw.BIN"
    // and "fw.bin.old" are not.
    return entry.kind == EntryKind::kFile && ExtensionOf(entry.name) == ".bin";
}

void SortByName(std::vector<FolderEntry>& entries) {
    // Names compare as bytes, not as numbers, so "10.bin" comes before "2.bin".
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
}

}  // namespace velkoran
