#include "controls/check_box.h"

#include "handler_guard.h"
#include "peer_of.h"
#include "peers/check_box_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

TCheckBox::TCheckBox(TWinControl* parent) : TWinControl(parent, NewCheckBoxPeer(ParentPeer(parent))) {
    PeerOf<CheckBoxPeer>(*this).on_user_toggled = [this] { RunGuarded(OnClick, this); };
}

void TCheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf<CheckBoxPeer>(*this).SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

bool TCheckBox::Checked() const { return PeerOf<CheckBoxPeer>(*this).Checked(); }

void TCheckBox::SetChecked(bool checked) {
    CheckBoxPeer& peer = PeerOf<CheckBoxPeer>(*this);
    // Setting the present value raises nothing, so a handler that sets the same value again does
    // not call itself without end.
    if (peer.Checked() == checked) return;
    peer.SetChecked(checked);
    RunGuarded(OnClick, this);
}

}  // namespace velkoran
