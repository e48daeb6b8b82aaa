// The check box, on the system's BUTTON class.
#include "button_class.h"
#include "peers/check_box_peer.h"

namespace velkoran {

namespace {

class CheckBox : public MarkedButton<CheckBoxPeer> {
public:
    // With BS_AUTOCHECKBOX the system flips the mark itself on a click, so the notice handler
    // below only reports the change.
    explicit CheckBox(ContainerPeer& parent) : MarkedButton(parent, BS_AUTOCHECKBOX) {}

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM) override {
        // An empty result means the notice was not handled here, while 0 means it was, even with
        // no callback set.
        if (!Clicked(message, wparam)) return std::nullopt;
        if (on_user_toggled) on_user_toggled();
        return 0;
    }
};

}  // namespace

std::unique_ptr<CheckBoxPeer> NewCheckBoxPeer(ContainerPeer& parent) { return std::make_unique<CheckBox>(parent); }

}  // namespace velkoran
