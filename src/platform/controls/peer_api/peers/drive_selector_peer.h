// The peer of the start-path window's drive selector.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control_peer.h"

namespace velkoran {

class DriveSelectorPeer : public WindowedPeer {
public:
    // Replaces the items without raising on_user_changed.
    virtual void SetItems(const std::vector<std::u16string>& items) = 0;
    virtual int CurrentIndex() const = 0;
    // Selects without raising on_user_changed.
    virtual void SetCurrentIndex(int index) = 0;
    // The user picked another item.
    std::function<void()> on_user_changed;
    // The selector is shown for the first time: raised once, as its window first shows.
    std::function<void()> on_first_shown;
};

std::unique_ptr<DriveSelectorPeer> NewDriveSelectorPeer(ContainerPeer& parent);

}  // namespace velkoran
