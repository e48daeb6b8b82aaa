// Push buttons, the check box and radio buttons on the system's BUTTON class. The layer
// decides which radio button of a group is checked, so the buttons never check
// themselves on their own.
#include "native_widget.h"
#include "peers/toolkit.h"

namespace velkoran {

namespace {

bool Clicked(UINT message, WPARAM wparam) { return message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED; }

class PushButton : public WindowedOn<ButtonPeer> {
public:
    explicit PushButton(ContainerPeer& parent) { Attach(CreateChild(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP)); }
    void SetCaption(const std::u16string& caption) override { SetWindowText(Handle(), caption); }

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM) override {
        if (!Clicked(message, wparam)) return std::nullopt;
        if (on_click) on_click();
        return 0;
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM) override {
        // Enter on the focused button presses it, as Space does.
        if (message == WM_KEYDOWN && wparam == VK_RETURN) {
            if (on_click) on_click();
            return 0;
        }
        if (message == WM_CHAR && wparam == L'\r') return 0;
        return std::nullopt;
    }
};

// A button with a mark: the check box and the radio button.
template <class Interface>
class MarkedButton : public WindowedOn<Interface> {
public:
    void SetCaption(const std::u16string& caption) override { SetWindowText(this->Handle(), caption); }
    bool Checked() const override { return SendMessageW(this->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) override {
        SendMessageW(this->Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

protected:
    MarkedButton(ContainerPeer& parent, DWORD style) {
        this->Attach(CreateChild(parent, L"BUTTON", style | WS_TABSTOP));
    }
};

class CheckBox : public MarkedButton<CheckBoxPeer> {
public:
    explicit CheckBox(ContainerPeer& parent) : MarkedButton(parent, BS_AUTOCHECKBOX) {}

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM) override {
        if (!Clicked(message, wparam)) return std::nullopt;
        if (on_user_toggled) on_user_toggled();
        return 0;
    }
};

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
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM) override {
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
            auto* radio = dynamic_cast<RadioButton*>(NativeControl::Of(at));
            if (radio != nullptr && IsWindowEnabled(at) && IsWindowVisible(at)) return radio;
        }
    }
};

}  // namespace

std::unique_ptr<ButtonPeer> NewButtonPeer(ContainerPeer& parent) { return std::make_unique<PushButton>(parent); }

std::unique_ptr<CheckBoxPeer> NewCheckBoxPeer(ContainerPeer& parent) { return std::make_unique<CheckBox>(parent); }

std::unique_ptr<RadioButtonPeer> NewRadioButtonPeer(ContainerPeer& parent) {
    return std::make_unique<RadioButton>(parent);
}

}  // namespace velkoran
