// The one-line edit box, on the system's EDIT class.
#include "native_widget.h"
#include "peers/edit_peer.h"

namespace velkoran {

namespace {

class Edit : public WindowedOn<EditPeer> {
public:
    explicit Edit(ContainerPeer& parent) {
        Attach(CreateChild(parent, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE));
    }
    std::u16string Text() const override { return WindowText(Handle()); }
    void SetText(const std::u16string& text) override { SetWindowText(Handle(), text); }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM) override {
        // A one-line box has nothing to do with Enter; left alone it would beep.
        if (message == WM_CHAR && (wparam == L'\r' || wparam == L'\n')) return 0;
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<EditPeer> NewEditPeer(ContainerPeer& parent) { return std::make_unique<Edit>(parent); }

}  // namespace velkoran
