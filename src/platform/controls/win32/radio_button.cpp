// The radio button, on the system's BUTTON class.
#include "button_class.h"
#include "peers/radio_button_peer.h"

namespace velkoran {

namespace {

class RadioButton : public MarkedButton<RadioButtonPeer> {
public:
    explicit RadioButton(ContainerPeer& parent) : MarkedButton(parent, BS_RADIOBUTTON) {}
    void SetTabStop(bool stop) override { SetStyle(Handle(), WS_TABSTOP, stop); }

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM) override {
        if (!Clicked(message, wparam)) return std::nullopt;
        CheckByUser();
        return 0;
    }
    std::optional<LRESULT> OnButtonMessage(UINT message, WPARAM wparam, LPARAM) override {
        if (message != WM_KEYDOWN) return std::nullopt;
        const bool forward = wparam == VK_DOWN || wparam == VK_RIGHT;
        if (!forward && wparam != VK_UP && wparam != VK_LEFT) return std::nullopt;
        if (RadioButton* next = Sibling(forward)) {
            next->SetFocus();
            next->CheckByUser();
        }
        return 0;
    }

private:
    void CheckByUser() {
        if (Checked()) return;
        SetChecked(true);
        if (on_user_checked) on_user_checked();
    }

    // The next or previous enabled radio button of the same parent, in the order they were
    // made, wrapping round: the arrow keys move within a group. Each control lies over
    // those made before it.
    RadioButton* Sibling(bool forward) const {
        const HWND parent = GetParent(Handle());
        HWND at = Handle();
        for (;;) {
            at = GetWindow(at, forward ? GW_HWNDPREV : GW_HWNDNEXT);
            if (at == nullptr) at = GetWindow(GetWindow(parent, GW_CHILD), forward ? GW_HWNDLAST : GW_HWNDFIRST);
            if (at == Handle() || at == nullptr) return nullptr;
            auto* radio = dynamic_cast<RadioButton*>(NativeWidget::Of(at));
            if (radio != nullptr && IsWindowEnabled(at) && IsWindowVisible(at)) return radio;
        }
    }
};

}  // namespace

std::unique_ptr<RadioButtonPeer> NewRadioButtonPeer(ContainerPeer& parent) {
    return std::make_unique<RadioButton>(parent);
}

}  // namespace velkoran
