// A push button's peer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class ButtonPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    // Pressed by a click, Space, or Enter while it has the focus.
    std::function<void()> on_click;
};

std::unique_ptr<ButtonPeer> NewButtonPeer(ContainerPeer& parent);

}  // namespace velkoran
