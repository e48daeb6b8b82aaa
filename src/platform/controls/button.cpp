#include "controls/button.h"

#include "handler_guard.h"
#include "peer_of.h"
#include "peers/button_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

TButton::TButton(TWinControl* parent) : TWinControl(parent, NewButtonPeer(ParentPeer(parent))) {
    // OnClick is read at each click, so a handler assigned later still runs.
    PeerOf<ButtonPeer>(*this).on_click = [this] { RunGuarded(OnClick, this); };
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf<ButtonPeer>(*this).SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

}  // namespace velkoran
