// A label's peer.
#pragma once

#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class LabelPeer : public ControlPeer {
public:
    // Shows the text and sizes the label to it; the position stays.
    virtual void SetTextAndFit(const std::u16string& text) = 0;
};

std::unique_ptr<LabelPeer> NewLabelPeer(ContainerPeer& parent);

}  // namespace velkoran
