/*
 * Keeps a control in its parent's list and passes bounds, enabled and visible states through to
 * the peer, which is asked for them each time. Changing the alignment, or the bounds of an aligned
 * control, makes the parent realign.
 */
#include "controls/control.h"

#include "controls/win_control.h"
#include "peers/control_peer.h"

namespace velkoran {

TControl::TControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer)
    : TComponent(parent), parent_(parent), peer_(std::move(peer)) {
    if (parent_ != nullptr) parent_->controls_.push_back(this);
}

TControl::~TControl() {
    if (parent_ == nullptr) return;
    // The parent's list holds plain pointers, so a control must leave it before it is gone.
    std::erase(parent_->controls_, this);
}

int TControl::Left() const { return peer_->Bounds().left; }
int TControl::Top() const { return peer_->Bounds().top; }
int TControl::Width() const { return peer_->Bounds().width; }
int TControl::Height() const { return peer_->Bounds().height; }

void TControl::SetBounds(int left, int top, int width, int height) {
    peer_->SetBounds({left, top, width, height});
    if (align_ != alNone && parent_ != nullptr) parent_->Realign();
}

bool TControl::Enabled() const { return peer_->Enabled(); }
void TControl::SetEnabled(bool enabled) { peer_->SetEnabled(enabled); }

bool TControl::Visible() const { return peer_->Visible(); }
void TControl::SetVisible(bool visible) { peer_->SetVisible(visible); }

void TControl::SetAlign(TAlign align) {
    align_ = align;
    // Runs for alNone too, since the space this control gave up may go to its siblings.
    if (parent_ != nullptr) parent_->Realign();
}

}  // namespace velkoran
