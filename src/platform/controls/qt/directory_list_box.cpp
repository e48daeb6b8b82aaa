/*
 * Shows the path from the drive's root down to the current folder, one indented line for each
 * level, followed by that folder's visible subfolders. Opening a line and changing the drive both
 * end in SetDirectory(), which cleans the path, checks it, stores it and has Rebuild() make the
 * lines anew. The folder last shown on each drive is kept, so that SetDrive() can return to it.
 */
#include "controls/directory_list_box.h"

#include <algorithm>
#include <vector>

#include "control_peer.h"
#include "system/current_folder.h"
#include "folder_list_widget.h"
#include "handler_guard.h"
#include "system/drives.h"
#include "system/folder_listing.h"
#include "qt_text.h"

namespace velkoran {

namespace {

FolderListWidget* ListOf(const TDirectoryListBox& control) {
    return static_cast<FolderListWidget*>(control.Peer().Widget());
}

// An absolute path without ".", "..", doubled or trailing slashes; a relative one is
// taken from `base`.
std::string CleanPath(const std::string& path, const std::string& base) {
    // Works on the text alone, so ".." drops the name before it even where that name is a link.
    // From the base "/a/x", the path "../b//c/." gives "/a/b/c"; an empty path gives the base
    // itself.
    const std::string whole = !path.empty() && path.front() == '/' ? path : base + '/' + path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos) end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            // At the root there is nothing left to drop, so "/.." stays "/".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string clean;
    for (const std::string& part : parts) clean += '/' + part;
    return clean.empty() ? "/" : clean;
}

std::string Join(const std::string& folder, const std::string& name) {
    // The root already ends in a slash; adding another would give "//name".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The visible subfolders' names, sorted as a person reads them.
std::vector<std::string> SortedSubfolders(const std::string& folder) {
    FolderListing listing;
    ListFolder(folder, listing);
    std::vector<std::string> names;
    for (const FolderEntry& entry : listing.entries)
        if (entry.kind == EntryKind::kFolder && !entry.name.empty() && entry.name.front() != '.')
            names.push_back(entry.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = PathQString(a).compare(PathQString(b), Qt::CaseInsensitive);
        // Names that differ only in case are ordered by their bytes, so their order does not
        // depend on how the folder was read.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new FolderListWidget(ParentWidget(parent)))),
      directory_(CurrentFolder()) {
    // The starting folder is kept too, so going to another drive and back returns here. Drive()
    // reads directory_, which is set by now.
    kept_folder_by_drive_[Drive()] = directory_;
    ListOf(*this)->on_open = [this](const std::string& path) { RunGuarded([this, path] { SetDirectory(path); }); };
    Rebuild();
}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
    // The target is a copy of its own, so `folder` may refer to text that Rebuild() replaces.
    const std::string target = CleanPath(folder, directory_);
    // Checked before anything is stored: an exception from here leaves the directory, the kept
    // folders and the lines as they were.
    CheckFolderCanBeEntered(target);
    directory_ = target;
    kept_folder_by_drive_[Drive()] = directory_;
    Rebuild();
}

std::string TDirectoryListBox::Drive() const { return DriveOf(directory_, Drives()); }

void TDirectoryListBox::SetDrive(const std::string& drive) {
    if (drive == Drive()) return;
    const auto kept = kept_folder_by_drive_.find(drive);
    // A drive with no kept folder opens at its root.
    SetDirectory(kept == kept_folder_by_drive_.end() ? drive : kept->second);
}

void TDirectoryListBox::Rebuild() {
    const std::string drive = Drive();
    // With the drive "/media/usb" and the directory "/media/usb/a/b", the lines are the drive at
    // depth 0, "a" at 1 and "b" at 2; "b" is the current line and its subfolders get depth 3.
    std::vector<FolderLine> lines{{drive, PathQString(drive), 0, true}};
    std::string path = drive;
    const std::string below = directory_.size() > drive.size() ? directory_.substr(drive.size()) : std::string();
    std::size_t start = 0;
    while (start < below.size()) {
        std::size_t end = below.find('/', start);
        if (end == std::string::npos) end = below.size();
        // Below "/media/usb" the rest begins with a slash, which yields an empty piece to skip;
        // below "/" it begins with a name.
        if (end > start) {
            const std::string name = below.substr(start, end - start);
            path = Join(path, name);
            // The count of lines so far is the new line's depth, as each line up to here is one
            // level below the last.
            lines.push_back({path, PathQString(name), static_cast<int>(lines.size()), true});
        }
        start = end + 1;
    }
    // Taken before the subfolders are added, while the current folder is still the last line.
    const int current = static_cast<int>(lines.size()) - 1;
    const int depth = current + 1;
    for (const std::string& name : SortedSubfolders(directory_))
        lines.push_back({Join(directory_, name), PathQString(name), depth, false});
    ListOf(*this)->ShowLines(lines, current);
}

}  // namespace velkoran
