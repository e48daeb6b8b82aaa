#include "controls/drive_combo_box.h"

#include "drive_item_text.h"
#include "handler_guard.h"
#include "peer_of.h"
#include "peers/drive_selector_peer.h"
#include "peers/toolkit_codec.h"
#include "system/current_folder.h"
#include "system/path_separator.h"
#include "text_case.h"

namespace velkoran {

namespace {

bool IsDriveLetterRoot(const std::string& root) {
    return root.size() == 3 && root[1] == ':' && root[2] == kPathSeparator;
}

}  // namespace

std::u16string DriveItemText(const TDrive& drive) {
    const LineCodec& codec = ToolkitCodec();
    std::u16string text = IsDriveLetterRoot(drive.root)
                              ? LowerCase(codec.Decode(drive.root.substr(0, 2), LineKind::kPath))
                              : codec.Decode(drive.root, LineKind::kPath);
    if (drive.label.empty()) return text;
    const std::u16string label = LowerCase(codec.Decode(drive.label, LineKind::kPath));
    return text + (drive.network ? u" " + label : u" [" + label + u"]");
}

TDriveComboBox::TDriveComboBox(TWinControl* parent)
    : TWinControl(parent, NewDriveSelectorPeer(ParentPeer(parent))), drives_(Drives()) {
    DriveSelectorPeer& peer = PeerOf<DriveSelectorPeer>(*this);
    std::vector<std::u16string> items;
    for (const TDrive& drive : drives_) items.push_back(DriveItemText(drive));
    peer.SetItems(items);
    // The items must be set by now, since the drive is chosen by its index among them.
    SetDrive(DriveOf(CurrentFolder(), drives_));
    peer.on_user_changed = [this] { RunGuarded(OnChange, this); };
    // Raised once more as the selector is first shown, as it selects its initial drive.
    peer.on_first_shown = [this] { RunGuarded(OnChange, this); };
}

std::string TDriveComboBox::Drive() const {
    const int index = PeerOf<DriveSelectorPeer>(*this).CurrentIndex();
    // An index outside the list gives an empty root.
    return index < 0 || index >= static_cast<int>(drives_.size()) ? std::string() : drives_[index].root;
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    DriveSelectorPeer& peer = PeerOf<DriveSelectorPeer>(*this);
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Choosing the current drive again raises no OnChange, and an unlisted root leaves the
        // selection alone.
        if (drives_[i].root != drive || peer.CurrentIndex() == index) continue;
        peer.SetCurrentIndex(index);
        RunGuarded(OnChange, this);
    }
}

}  // namespace velkoran
