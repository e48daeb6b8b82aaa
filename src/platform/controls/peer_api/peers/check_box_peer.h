// A check box's peer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class CheckBoxPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual bool Checked() const = 0;
    // Changes the mark without raising on_user_toggled.
    virtual void SetChecked(bool checked) = 0;
    // The user changed the mark (click, Space).
    std::function<void()> on_user_toggled;
};

std::unique_ptr<CheckBoxPeer> NewCheckBoxPeer(ContainerPeer& parent);

}  // namespace velkoran
