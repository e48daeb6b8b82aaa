/*
 * Puts new windowed controls last in their parent's tab order, forwards focus calls to the Qt
 * widget, and writes computed docking bounds back to the children.
 */
#include "controls/win_control.h"

#include <QEvent>
#include <QObject>

#include "control_peer.h"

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

TWinControl::TWinControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer)
    : TControl(parent, std::move(peer)) {
    // The base constructor has already entered this control among its parent's.
    tab_order_ = WindowedSiblings(parent) - 1;
    // Without a parent the count is 0 and the result -1, raised here to 0; a parent's third
    // windowed child gets 2.
    if (tab_order_ < 0) tab_order_ = 0;
    Peer().Widget()->setFocusPolicy(Qt::StrongFocus);
}

// Runs while this object's TWinControl part still exists, before the base destructor.
TWinControl::~TWinControl() { DestroyComponents(); }

void TWinControl::SetTabOrder(int tab_order) { tab_order_ = tab_order; }

bool TWinControl::Focused() const { return Peer().Widget()->hasFocus(); }

void TWinControl::SetFocus() { Peer().Widget()->setFocus(Qt::OtherFocusReason); }

void TWinControl::GiveUpFocus() { Peer().Widget()->clearFocus(); }

void TWinControl::Realign() {
    std::vector<TControl*> docked;
    std::vector<DockedBox> boxes;
    for (TControl* control : controls_) {
        if (control->Align() == alNone) continue;
        docked.push_back(control);
        // Pushed in step with docked, so one index serves both lists after DockBoxes has changed
        // the bounds in place.
        boxes.push_back({control->Align(), {control->Left(), control->Top(), control->Width(), control->Height()}});
    }
    if (docked.empty()) return;
    DockBoxes(boxes, Peer().DockArea());
    for (std::size_t i = 0; i < docked.size(); ++i) {
        const TRect& r = boxes[i].bounds;
        docked[i]->Peer().Widget()->setGeometry(r.left, r.top, r.width, r.height);
    }
}

}  // namespace velkoran
