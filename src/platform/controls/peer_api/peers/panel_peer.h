// A panel's peer.
#pragma once

#include <memory>

#include "control_peer.h"

namespace velkoran {

class PanelPeer : public ContainerPeer {};

std::unique_ptr<PanelPeer> NewPanelPeer(ContainerPeer& parent);

}  // namespace velkoran
