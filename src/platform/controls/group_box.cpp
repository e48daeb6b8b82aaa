#include "controls/group_box.h"

#include "peer_of.h"
#include "peers/group_box_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent, NewGroupBoxPeer(ParentPeer(parent))) {}

void TGroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf<GroupBoxPeer>(*this).SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

}  // namespace velkoran
