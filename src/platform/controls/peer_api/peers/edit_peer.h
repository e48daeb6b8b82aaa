// A one-line edit box's peer.
#pragma once

#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class EditPeer : public WindowedPeer {
public:
    virtual std::u16string Text() const = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

std::unique_ptr<EditPeer> NewEditPeer(ContainerPeer& parent);

}  // namespace velkoran
