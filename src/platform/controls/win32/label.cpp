// The label and the one-line edit box, on the system's STATIC and EDIT classes. A label
// is one line: the system's word wrapping would cut a path at its backslashes.
#include "design_font.h"
#include "native_widget.h"
#include "native_text.h"
#include "peers/toolkit.h"

namespace velkoran {

namespace {

class Label : public ControlOn<LabelPeer> {
public:
    explicit Label(ContainerPeer& parent) { Attach(CreateChild(parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX)); }

    void SetTextAndFit(const std::u16string& text) override {
        SetWindowText(Handle(), text);
        Fit(DpiOf(Handle()));
    }
    // Text does not grow in step with the DPI: the label is measured again.
    void OnDpiChanged(UINT dpi) override {
        ControlOn<LabelPeer>::OnDpiChanged(dpi);
        Fit(dpi);
    }

private:
    // As large as its text in the design font at `dpi`, in whole design units.
    void Fit(UINT dpi) {
        const SIZE size = TextExtent(Handle(), DesignFont(dpi), Wide(WindowText(Handle())));
        TRect bounds = DesignBounds();
        bounds.width = DesignCovering(bounds.left, size.cx, dpi);
        bounds.height = DesignCovering(bounds.top, size.cy, dpi);
        PlaceAt(bounds);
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
