// The panel, a window class of the program's own: a container whose controls are its child
// windows, so it passes its controls' notices back to them.
#include "native_widget.h"
#include "peers/panel_peer.h"
#include "window_classes.h"

namespace velkoran {

namespace {

class Panel : public ContainerOn<PanelPeer> {
public:
    explicit Panel(ContainerPeer& parent) : ContainerOn<PanelPeer>(kPanelBevelInsets) {
        Attach(CreateChild(parent, kPanelClass, WS_CLIPCHILDREN));
    }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message != WM_PAINT) return ContainerOn<PanelPeer>::OnMessage(message, wparam, lparam);
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        RECT client{};
        GetClientRect(Handle(), &client);
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Handle(), &paint);
        return 0;
    }
};

}  // namespace

std::unique_ptr<PanelPeer> NewPanelPeer(ContainerPeer& parent) { return std::make_unique<Panel>(parent); }

}  // namespace velkoran
