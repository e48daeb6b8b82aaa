// A radio button's peer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control_peer.h"

namespace velkoran {

class RadioButtonPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual bool Checked() const = 0;
    // Changes this button's mark alone, raising nothing; the layer unchecks the siblings
    // (a half whose native buttons of one parent group themselves may let them).
    virtual void SetChecked(bool checked) = 0;
    // Whether Tab stops at this button: the layer lets it stop only at the checked button
    // of a group, or at the first when none is checked.
    virtual void SetTabStop(bool stop) = 0;
    // The user checked this button (click, Space, arrow keys within the group).
    std::function<void()> on_user_checked;
};

std::unique_ptr<RadioButtonPeer> NewRadioButtonPeer(ContainerPeer& parent);

}  // namespace velkoran
