// The label, on the system's STATIC class. A label is one line: the system's word wrapping
// would cut a path at its backslashes.
#include "design_font.h"
#include "native_text.h"
#include "native_widget.h"
#include "peers/label_peer.h"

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

}  // namespace

std::unique_ptr<LabelPeer> NewLabelPeer(ContainerPeer& parent) { return std::make_unique<Label>(parent); }

}  // namespace velkoran
