#include "controls/win_control.h"

#include "peer_of.h"

namespace velkoran {

namespace {

int WindowedSiblings(const TWinControl* parent) {
    if (parent == nullptr) return 0;
    int count = 0;
    for (const TControl* control : parent->Controls())
        if (dynamic_cast<const TWinControl*>(control) != nullptr) ++count;
    return count;
}

}  // namespace

TWinControl::TWinControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer) : TControl(parent, std::move(peer)) {
    // The base constructor has already entered this control among its parent's.
    tab_order_ = WindowedSiblings(parent) - 1;
    if (tab_order_ < 0) tab_order_ = 0;
    if (auto* container = dynamic_cast<ContainerPeer*>(&Peer())) container->on_resized = [this] { Realign(); };
}

TWinControl::~TWinControl() {
    DestroyComponents();
    // The callback captures a bare `this`, so it must not stay behind in the peer once this object
    // is gone.
    if (auto* container = dynamic_cast<ContainerPeer*>(&Peer())) container->on_resized = nullptr;
}

void TWinControl::SetTabOrder(int tab_order) { tab_order_ = tab_order; }

bool TWinControl::Focused() const { return PeerOf<WindowedPeer>(*this).Focused(); }

void TWinControl::SetFocus() { PeerOf<WindowedPeer>(*this).SetFocus(); }

void TWinControl::GiveUpFocus() { PeerOf<WindowedPeer>(*this).GiveUpFocus(); }

void TWinControl::Realign() {
    const auto* container = dynamic_cast<const ContainerPeer*>(&Peer());
    if (container == nullptr) return;
    // Entry i of both vectors belongs to the same control, which lets the computed boxes be handed
    // back by index.
    std::vector<TControl*> docked;
    std::vector<DockedBox> boxes;
    for (TControl* control : controls_) {
        if (control->Align() == alNone) continue;
        docked.push_back(control);
        boxes.push_back({control->Align(), control->Peer().Bounds()});
    }
    if (docked.empty()) return;
    DockBoxes(boxes, container->DockArea());
    for (std::size_t i = 0; i < docked.size(); ++i) docked[i]->Peer().SetBounds(boxes[i].bounds);
}

}  // namespace velkoran
