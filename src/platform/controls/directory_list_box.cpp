#include "controls/directory_list_box.h"

#include <algorithm>

#include "folder_path.h"
#include "handler_guard.h"
#include "peer_of.h"
#include "peers/folder_list_peer.h"
#include "peers/toolkit_codec.h"
#include "system/current_folder.h"
#include "system/drives.h"
#include "system/folder_listing.h"
#include "system/folder_listing.h"
#include "text_case.h"

namespace velkoran {

namespace {

std::u16string Shown(const std::string& name) { return ToolkitCodec().Decode(name, LineKind::kPath); }

// The visible subfolders' names (neither hidden nor system, nor named with a leading dot), sorted as a person reads
// them.
std::vector<std::string> SortedSubfolders(const std::string& folder) {
    FolderListing listing;
    ListFolder(folder, listing);
    std::vector<std::string> names;
    for (const FolderEntry& entry : listing.entries)
        if (entry.kind == EntryKind::kFolder && !entry.hidden && !entry.name.empty() && entry.name.front() != '.')
            names.push_back(entry.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareIgnoringCase(Shown(a), Shown(b));
        // Names equal but for case fall back to byte order, which puts "Src" before "src".
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TWinControl* parent)
    : TWinControl(parent, NewFolderListPeer(ParentPeer(parent))), directory_(CurrentFolder()) {
    kept_folder_by_drive_[Drive()] = directory_;
    PeerOf<FolderListPeer>(*this).on_open = [this](int line) {
        RunGuarded([this, line] { SetDirectory(line_folders_.at(static_cast<std::size_t>(line))); });
    };
    Rebuild();
}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
    // Worked out before anything changes: folder may refer to an entry of line_folders_, which
    // Rebuild() replaces.
    const std::string target = CleanPath(folder, directory_);
    // Checked before directory_ is set, so that a failure leaves the list as it was.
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
    std::vector<FolderLine> lines{{Shown(drive), 0, true}};
    line_folders_ = {drive};
    // With drive "/" and directory "/usr/share" the lines are "/" at depth 0, "usr" at 1 and
    // "share" at 2, which is current; the subfolders follow at depth 3.
    for (const std::string& name : PathParts(directory_, drive)) {
        line_folders_.push_back(JoinPath(line_folders_.back(), name));
        lines.push_back({Shown(name), static_cast<int>(lines.size()), true});
    }
    const int current = static_cast<int>(lines.size()) - 1;
    const int depth = current + 1;
    for (const std::string& name : SortedSubfolders(directory_)) {
        line_folders_.push_back(JoinPath(directory_, name));
        lines.push_back({Shown(name), depth, false});
    }
    PeerOf<FolderListPeer>(*this).ShowLines(lines, current);
}

}  // namespace velkoran
