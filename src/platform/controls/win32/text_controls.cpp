// The label and the one-line edit box, on the system's STATIC and EDIT classes. A label
// is one line: the system's word wrapping would cut a path at its backslashes.
#include "design_font.h"
#include "native_control.h"
#include "native_text.h"
#include "peers/toolkit.h"

namespace velkoran {

namespace {

class Label : public ControlOn<LabelPeer> {
public:
    explicit Label(ContainerPeer& parent) { Attach(CreateChild(parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX)); }

    void SetTextAndFit(const std::u16string& text) override {
        SetWindowText(Handle(), text);
        const HDC dc = GetDC(Handle());
        const HGDIOBJ before = SelectObject(dc, DesignFont());
        const std::wstring wide = Wide(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, before);
        ReleaseDC(Handle(), dc);
        SetWindowPos(Handle(), nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
};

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

std::unique_ptr<LabelPeer> NewLabelPeer(ContainerPeer& parent) { return std::make_unique<Label>(parent); }

std::unique_ptr<EditPeer> NewEditPeer(ContainerPeer& parent) { return std::make_unique<Edit>(parent); }

}  // namespace velkoran
