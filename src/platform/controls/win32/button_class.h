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
    bool Checked() const override { return SendMessageW(this->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) override {
        SendMessageW(this->Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

protected:
    MarkedButton(ContainerPeer& parent, DWORD style) {
        this->Attach(CreateChild(parent, L"BUTTON", style | WS_TABSTOP));
    }
};

}  // namespace velkoran
