// The group box, on the system's BUTTON class: a container whose controls are its child
// windows, so it passes its controls' notices back to them.
#include "native_widget.h"
#include "peers/group_box_peer.h"

namespace velkoran {

namespace {

void FillFace(HWND handle, HDC dc) {
    RECT client{};
    GetClientRect(handle, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

class GroupBox : public ContainerOn<GroupBoxPeer> {
public:
    explicit GroupBox(ContainerPeer& parent) : ContainerOn<GroupBoxPeer>(kGroupBoxInsets) {
        Attach(CreateChild(parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN));
    }
    void SetCaption(const std::u16string& caption) override { SetWindowText(Handle(), caption); }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
        switch (message) {
            case WM_SIZE:
                // The system's group box redraws only what a new size uncovers: its frame
                // and caption would stay where the old size put them.
                InvalidateRect(Handle(), nullptr, TRUE);
                return ContainerOn<GroupBoxPeer>::OnMessage(message, wparam, lparam);
            case WM_ERASEBKGND:
                // The system's group box leaves its inside to the parent, which clips its
                // children and so never paints there.
                FillFace(Handle(), reinterpret_cast<HDC>(wparam));
                return 1;
            case WM_NCHITTEST:
                // Clicks on the frame stay here rather than falling through to the
                // window behind.
                return HTCLIENT;
            default: return ContainerOn<GroupBoxPeer>::OnMessage(message, wparam, lparam);
        }
    }
};

}  // namespace

std::unique_ptr<GroupBoxPeer> NewGroupBoxPeer(ContainerPeer& parent) { return std::make_unique<GroupBox>(parent); }

}  // namespace velkoran
