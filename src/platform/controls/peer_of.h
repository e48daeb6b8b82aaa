// The control layer's way from a control to its peer of the kind it was created with.
#pragma once

#include "controls/win_control.h"
#include "peers/control_peer.h"

namespace velkoran {

template <class Peer>
Peer& PeerOf(const TControl& control) {
    return static_cast<Peer&>(control.Peer());
}

// Where a new control of `parent` is placed; every parent is a container.
inline ContainerPeer& ParentPeer(const TWinControl* parent) { return PeerOf<ContainerPeer>(*parent); }

}  // namespace velkoran
