/*
 * Creates a panel's native peer inside its parent's, so `parent` must not be null.
 */
#include "controls/panel.h"

#include "peer_of.h"
#include "peers/panel_peer.h"

namespace velkoran {

TPanel::TPanel(TWinControl* parent) : TWinControl(parent, NewPanelPeer(ParentPeer(parent))) {}

}  // namespace velkoran
