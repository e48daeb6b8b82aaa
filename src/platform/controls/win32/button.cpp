// The push button, on the system's BUTTON class.
#include "button_class.h"
#include "peers/button_peer.h"

namespace velkoran {

namespace {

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

}  // namespace

std::unique_ptr<ButtonPeer> NewButtonPeer(ContainerPeer& parent) { return std::make_unique<PushButton>(parent); }

}  // namespace velkoran
