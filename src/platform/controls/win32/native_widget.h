// The native window behind a peer: the peer's hooks into the window's messages, and the
// ControlPeer, WindowedPeer and ContainerPeer operations that every control kind shares.
#pragma once

#include <windows.h>

#include <optional>

#include "dpi.h"
#include "peers/control_peer.h"

namespace velkoran {

// Sent to every control of a form when the form is shown.
inline constexpr UINT kFormShownMessage = WM_APP + 1;

class NativeWidget {
public:
    virtual ~NativeWidget();
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;

    HWND Handle() const { return handle_; }

    // The window's own messages, before its class's procedure sees them; nullopt leaves
    // the message to the class.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
    // A WM_COMMAND, WM_NOTIFY or WM_DRAWITEM that this control sent to its parent and the
    // parent passed back to it.
    virtual std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM lparam);
    // Its window now shows at `dpi`: the design font and place at that DPI.
    virtual void OnDpiChanged(UINT dpi);

    // Where the layer put it, in design units (pixels at 96 DPI): the place it was given,
    // as long as it is still there, else the one its pixels give.
    TRect DesignBounds() const;
    void PlaceAt(const TRect& design);

    // The peer behind a window that one made, or null.
    static NativeWidget* Of(HWND handle);

protected:
    NativeWidget() = default;
    // Takes the window over: its messages come to OnMessage, it gets the design font, and
    // it is destroyed with the peer.
    void Attach(HWND handle);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR data);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

    void PlaceAt(const TRect& design, UINT dpi);

    HWND handle_ = nullptr;
    std::optional<TRect> design_bounds_;
    UINT placed_at_dpi_ = kDesignDpi;
};

// A child window of `parent`'s client area, shown, in the design font.
HWND CreateChild(const ControlPeer& parent, const wchar_t* window_class, DWORD style, DWORD ex_style = 0);
HWND HandleOf(const ControlPeer& peer);

// The DPI of the window that holds `handle`.
UINT DpiOf(HWND handle);

// In pixels.
TRect BoundsInParent(HWND handle);
void MoveInParent(HWND handle, const TRect& bounds);
bool HasStyle(HWND handle, DWORD style);
void SetStyle(HWND handle, DWORD style, bool on);
std::u16string WindowText(HWND handle);
void SetWindowText(HWND handle, const std::u16string& text);

// Gives the focus to `handle`, or, while its window is not the active one, marks it as
// the control to get the focus when the window is activated.
void FocusControl(HWND handle);
// The focus leaves `handle`, if it has it, for its window itself.
void DropFocus(HWND handle);

// The operations every peer shares, on top of its control kind's interface.
template <class Interface>
class ControlOn : public Interface, public NativeWidget {
public:
    TRect Bounds() const override { return DesignBounds(); }
    void SetBounds(const TRect& bounds) override { PlaceAt(bounds); }
    bool Enabled() const override { return !HasStyle(Handle(), WS_DISABLED); }
    void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled); }
    bool Visible() const override { return HasStyle(Handle(), WS_VISIBLE); }
    void SetVisible(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }
};

template <class Interface>
class WindowedOn : public ControlOn<Interface> {
public:
    bool Focused() const override { return GetFocus() == this->Handle(); }
    void SetFocus() override { FocusControl(this->Handle()); }
    void GiveUpFocus() override { DropFocus(this->Handle()); }
};

template <class Interface>
class ContainerOn : public WindowedOn<Interface> {
public:
    // What the client area holds in whole design units, so that docked controls stay
    // inside it.
    TRect DockArea() const override {
        RECT client{};
        GetClientRect(this->Handle(), &client);
        const UINT dpi = DpiOf(this->Handle());
        return insets_.Inside(DesignWithin(client.right, dpi), DesignWithin(client.bottom, dpi));
    }
    // Its docked controls are placed anew at the new DPI.
    void OnDpiChanged(UINT dpi) override {
        NativeWidget::OnDpiChanged(dpi);
        if (this->on_resized) this->on_resized();
    }

protected:
    explicit ContainerOn(DockInsets insets) : insets_(insets) {}
    // Its controls' notices go back to them, and a new size to the layer.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    DockInsets insets_;
};

// A control's WM_COMMAND, WM_NOTIFY or WM_DRAWITEM, handed back to the control that sent
// it; nullopt when the message is none of those or no peer took it.
std::optional<LRESULT> PassNoticeBack(UINT message, WPARAM wparam, LPARAM lparam);

template <class Interface>
std::optional<LRESULT> ContainerOn<Interface>::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (std::optional<LRESULT> result = PassNoticeBack(message, wparam, lparam)) return result;
    if (message == WM_SIZE && this->on_resized) this->on_resized();
    return std::nullopt;
}

}  // namespace velkoran
