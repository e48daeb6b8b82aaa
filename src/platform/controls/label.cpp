#include "controls/label.h"

#include "peer_of.h"
#include "peers/label_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

TLabel::TLabel(TWinControl* parent) : TControl(parent, NewLabelPeer(ParentPeer(parent))) {}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    Display(false);
}

void TLabel::SetCaption(const PathText& caption) {
    caption_ = caption.bytes;
    Display(true);
}

void TLabel::SetPosition(int left, int top) {
    const TRect bounds = Peer().Bounds();
    Peer().SetBounds({left, top, bounds.width, bounds.height});
}

void TLabel::Display(bool path) {
    PeerOf<LabelPeer>(*this).SetTextAndFit(
        ToolkitCodec().Decode(caption_, path ? LineKind::kPath : LineKind::kProgram));
}

}  // namespace velkoran
