/*
 * Plays the user against the peers: an action checks what a user could do, changes the peer's
 * state where a real widget would have changed it, and then raises the peer's callback, so the
 * layer's own handlers run. The reading functions go the other way, turning the layer's state into
 * UTF-8 for a test to compare. Text crosses between UTF-8 and the peers' UTF-16 through FromUtf8
 * and Utf8.
 */
#include "controls_testing/user.h"

#include <algorithm>

#include "drive_item_text.h"
#include "peer_of.h"
#include "peers/button_peer.h"
#include "peers/check_box_peer.h"
#include "peers/drive_selector_peer.h"
#include "peers/edit_peer.h"
#include "peers/folder_list_peer.h"
#include "peers/form_peer.h"
#include "peers/radio_button_peer.h"
#include "peers/toolkit.h"
#include "peers/toolkit_codec.h"
#include "system/path_separator.h"
#include "system/utf8.h"
#include "tab_chain.h"

namespace velkoran {

// The layer's state behind what the user sees, for the seam alone.
struct TestAccess {
    static const std::vector<std::string>& LineFolders(const TDirectoryListBox& list) { return list.line_folders_; }
    static const std::vector<TDrive>& Drives(const TDriveComboBox& selector) { return selector.drives_; }
};

namespace seam {

namespace {

// A control other than a radio button is a stop as it stands. For a radio button the siblings are
// walked in order: with A and C unchecked and B checked, the candidate starts as A, moves to B and
// the walk ends, so only B is a stop.
bool IsStop(const TWinControl& control) {
    const auto* radio = dynamic_cast<const TRadioButton*>(&control);
    if (radio == nullptr) return true;
    const TRadioButton* stop = nullptr;
    for (const TControl* sibling : radio->Parent()->Controls()) {
        const auto* other = dynamic_cast<const TRadioButton*>(sibling);
        if (other == nullptr) continue;
        if (stop == nullptr || other->Checked()) stop = other;
        if (other->Checked()) break;
    }
    return stop == radio;
}

// Searches depth first and tests a container before its contents. A focused control that is no tab
// stop is passed over, but the search still goes on inside it.
const TWinControl* FindFocused(const TWinControl& container) {
    for (const TControl* control : container.Controls()) {
        const auto* windowed = dynamic_cast<const TWinControl*>(control);
        if (windowed == nullptr) continue;
        if (windowed->TabStop() && windowed->Focused()) return windowed;
        if (const TWinControl* inner = FindFocused(*windowed)) return inner;
    }
    return nullptr;
}

std::u16string FromUtf8(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For E2
        // 82 AC, extra is 2 and the mask 0x0F, so c goes from 0x2 to 0x82 to 0x20AC.
        const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        // The second condition stops at the end of the text when a sequence is cut short.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += 1 + extra;
        // Characters above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, which splits into
        // D83D and DE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace

// Walks up to the top-level window, whose parent is null, so a disabled or hidden form makes
// everything in it unreachable.
bool Reachable(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->Parent())
        if (!c->Enabled() || !c->Visible()) return false;
    return true;
}

void Click(TButton& button) {
    ButtonPeer& peer = PeerOf<ButtonPeer>(button);
    if (Reachable(button) && peer.on_click) peer.on_click();
}

void Click(TCheckBox& box) {
    CheckBoxPeer& peer = PeerOf<CheckBoxPeer>(box);
    if (!Reachable(box)) return;
    // The mark changes before the callback, so a handler that reads Checked() sees the new state.
    peer.SetChecked(!peer.Checked());
    if (peer.on_user_toggled) peer.on_user_toggled();
}

void Click(TRadioButton& button) {
    RadioButtonPeer& peer = PeerOf<RadioButtonPeer>(button);
    // Clicking a button that is already checked changes nothing, so no event is raised.
    if (!Reachable(button) || peer.Checked()) return;
    peer.SetChecked(true);
    if (peer.on_user_checked) peer.on_user_checked();
}

void Choose(TMenuItem& item) {
    if (item.Peer().on_click) item.Peer().on_click();
}

void Type(TEdit& edit, const std::string& text) {
    if (Reachable(edit)) PeerOf<EditPeer>(edit).SetText(FromUtf8(text));
}

void OpenLine(TDirectoryListBox& list, int line) {
    FolderListPeer& peer = PeerOf<FolderListPeer>(list);
    if (Reachable(list) && peer.on_open) peer.on_open(line);
}

void PickItem(TDriveComboBox& selector, int index) {
    DriveSelectorPeer& peer = PeerOf<DriveSelectorPeer>(selector);
    // Picking the current item again is no change and raises nothing.
    if (!Reachable(selector) || peer.CurrentIndex() == index) return;
    peer.SetCurrentIndex(index);
    if (peer.on_user_changed) peer.on_user_changed();
}

void AskToClose(TForm& form) {
    FormPeer& peer = PeerOf<FormPeer>(form);
    if (peer.on_close_requested) peer.on_close_requested();
}

std::vector<std::string> LineTexts(const TDirectoryListBox& list) {
    const std::vector<std::string>& folders = TestAccess::LineFolders(list);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        // The drive's line shows its root; every other line its folder's own name.
        const std::string& folder = folders[i];
        // With '/' as the separator, "/usr/lib" shows as "lib". Without any separator, npos + 1
        // wraps to 0 and the whole text is kept.
        const std::string shown = i == 0 ? folder : folder.substr(folder.find_last_of(kPathSeparator) + 1);
        texts.push_back(Utf8(ToolkitCodec().Decode(shown, LineKind::kPath)));
    }
    return texts;
}

std::vector<std::string> ItemTexts(const TDriveComboBox& selector) {
    std::vector<std::string> texts;
    for (const TDrive& drive : TestAccess::Drives(selector)) texts.push_back(Utf8(DriveItemText(drive)));
    return texts;
}

// Compares whole paths exactly, letter case included; the first match wins.
int LineOf(const TDirectoryListBox& list, const std::string& folder) {
    const std::vector<std::string>& folders = TestAccess::LineFolders(list);
    const auto found = std::find(folders.begin(), folders.end(), folder);
    return found == folders.end() ? -1 : static_cast<int>(found - folders.begin());
}

std::vector<const TWinControl*> TabStops(const TForm& form) {
    std::vector<const TWinControl*> stops;
    // TabChain may list several buttons of one radio group, so IsStop thins each group to the one
    // where Tab enters.
    for (const TWinControl* control : TabChain(form))
        if (IsStop(*control)) stops.push_back(control);
    return stops;
}

const TWinControl* FocusedControl(const TForm& form) { return FindFocused(form); }

void ShutDownWindowSystem() { ShutDownToolkit(); }

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a surrogate pair and steps past its second half: D83D DE00 gives 0x10000 + 0xF400
        // + 0x200, which is U+1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace seam

}  // namespace velkoran
