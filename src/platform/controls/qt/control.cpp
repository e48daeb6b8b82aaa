/*
 * Enters a control in its parent's list and forwards its bounds, enabling and visibility to the Qt
 * widget behind its peer, which alone holds that state. Changing the alignment, or the bounds of
 * an aligned control, has the parent lay out its controls again.
 */
#include "controls/control.h"

#include "control_peer.h"
#include "controls/win_control.h"

namespace velkoran {

TControl::TControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer)
    : TComponent(parent), parent_(parent), peer_(std::move(peer)) {
    if (parent_ == nullptr) return;
    parent_->controls_.push_back(this);
    // Shown with its parent; a control added to a parent already on screen shows at once.
    peer_->Widget()->show();
}

TControl::~TControl() {
    if (parent_ == nullptr) return;
    // The list holds bare pointers, so a control has to leave it before it is gone.
    std::erase(parent_->controls_, this);
}

int TControl::Left() const { return peer_->Widget()->x(); }
int TControl::Top() const { return peer_->Widget()->y(); }
int TControl::Width() const { return peer_->Widget()->width(); }
int TControl::Height() const { return peer_->Widget()->height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    peer_->Widget()->setGeometry(left, top, width, height);
    if (align_ != alNone && parent_ != nullptr) parent_->Realign();
}

// Reads the control's own setting: isEnabled() would also be false when only a parent is disabled.
bool TControl::Enabled() const { return !peer_->Widget()->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled) { peer_->Widget()->setEnabled(enabled); }

// Not isVisible(), which is false for as long as a parent is not on screen.
bool TControl::Visible() const { return !peer_->Widget()->isHidden(); }
void TControl::SetVisible(bool visible) { peer_->Widget()->setVisible(visible); }

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_ != nullptr) parent_->Realign();
}

}  // namespace velkoran
