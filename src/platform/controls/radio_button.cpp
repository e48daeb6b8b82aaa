/*
 * Keeps the radio buttons under one parent exclusive and gives their group a single tab stop. The
 * marks live in the peers, and the group is collected anew from the parent's controls at each
 * change, so no list of it can go stale.
 */
#include "controls/radio_button.h"

#include <vector>

#include "handler_guard.h"
#include "peer_of.h"
#include "peers/radio_button_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

std::vector<TRadioButton*> GroupOf(const TRadioButton& button) {
    std::vector<TRadioButton*> group;
    for (TControl* sibling : button.Parent()->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) group.push_back(radio);
    return group;
}

// Tab enters a group at its checked button, or at its first when none is checked.
void SetTabStops(const std::vector<TRadioButton*>& group) {
    // Needs a group that is not empty, so the button must already be among its parent's controls.
    const TRadioButton* stop = group.front();
    for (const TRadioButton* radio : group)
        if (radio->Checked()) stop = radio;
    for (const TRadioButton* radio : group) PeerOf<RadioButtonPeer>(*radio).SetTabStop(radio == stop);
}

}  // namespace

TRadioButton::TRadioButton(TWinControl* parent) : TWinControl(parent, NewRadioButtonPeer(ParentPeer(parent))) {
    // A user's click takes the same path as a call from the program, so the other marks and the
    // tab stops follow it.
    PeerOf<RadioButtonPeer>(*this).on_user_checked = [this] { RunGuarded([this] { SetChecked(true); }); };
    SetTabStops(GroupOf(*this));
}

void TRadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf<RadioButtonPeer>(*this).SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

bool TRadioButton::Checked() const { return PeerOf<RadioButtonPeer>(*this).Checked(); }

void TRadioButton::SetChecked(bool checked) {
    PeerOf<RadioButtonPeer>(*this).SetChecked(checked);
    const std::vector<TRadioButton*> group = GroupOf(*this);
    if (checked)
        for (const TRadioButton* radio : group)
            if (radio != this) PeerOf<RadioButtonPeer>(*radio).SetChecked(false);
    // Comes last because SetTabStops reads the marks just changed.
    SetTabStops(group);
}

}  // namespace velkoran
