// A group box's peer.
#pragma once

#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class GroupBoxPeer : public ContainerPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
};

std::unique_ptr<GroupBoxPeer> NewGroupBoxPeer(ContainerPeer& parent);

}  // namespace velkoran
