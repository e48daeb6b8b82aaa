/*
 * Owns a control's widget and works out the area inside it that is left for docked controls.
 */
#include "control_peer.h"

#include "controls/win_control.h"

namespace velkoran {

ControlPeer::ControlPeer(QWidget* widget, DockInsets insets) : widget_(widget), insets_(insets) {}

// Qt may already have deleted the widget along with its parent; the QPointer is null then and the
// delete does nothing.
ControlPeer::~ControlPeer() { delete widget_.data(); }

TRect ControlPeer::DockArea() const {
    const QWidget* client = Client();
    return {insets_.left, insets_.top, client->width() - insets_.left - insets_.right,
            client->height() - insets_.top - insets_.bottom};
}

QWidget* ParentWidget(const TWinControl* parent) { return parent == nullptr ? nullptr : parent->Peer().Client(); }

}  // namespace velkoran
