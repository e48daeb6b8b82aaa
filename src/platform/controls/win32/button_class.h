// The system's BUTTON class, which the push button, the check box and the radio button are
// made of. The layer decides which radio button of a group is checked, so the buttons never
// check themselves on their own.
#pragma once

#include "native_widget.h"

namespace velkoran {

inline bool Clicked(UINT message, WPARAM wparam) { return message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED; }

// A button with a mark: the check box and the radio button.
template <class Interface>
class MarkedButton : public WindowedOn<Interface> {
public:
    void SetCaption(const std::u16string& caption) override { SetWindowText(this->Handle(), caption); }
    // A scan asks before each image whether the log is on. Under Wine 8 each message to the
    // button costs three trips to the Wine server (the subclass chain looks up its data in
    // a window property at each step), so the answer is kept until the button is told
    // anything at all: only a message to it changes its mark.
    bool Checked() const override {
        if (!checked_) checked_ = SendMessageW(this->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
        return *checked_;
    }
    void SetChecked(bool checked) override {
        SendMessageW(this->Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

protected:
    MarkedButton(ContainerPeer& parent, DWORD style) {
        this->Attach(CreateChild(parent, L"BUTTON", style | WS_TABSTOP));
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) final {
        checked_.reset();
        return OnButtonMessage(message, wparam, lparam);
    }
    virtual std::optional<LRESULT> OnButtonMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

private:
    mutable std::optional<bool> checked_;
};

}  // namespace velkoran
