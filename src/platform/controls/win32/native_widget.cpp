#include "native_widget.h"

#include <commctrl.h>

#include "callback_guard.h"
#include "design_font.h"
#include "form.h"
#include "native_text.h"

namespace velkoran {

namespace {

constexpr wchar_t kPeerProperty[] = L"velkoran.peer";
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

NativeWidget::~NativeWidget() {
    if (handle_ == nullptr) return;
    const HWND handle = handle_;
    RemoveWindowSubclass(handle, Procedure, kSubclassId);
    RemovePropW(handle, kPeerProperty);
    handle_ = nullptr;
    DestroyWindow(handle);
}

std::optional<LRESULT> NativeWidget::OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

std::optional<LRESULT> NativeWidget::OnOwnNotice(UINT, WPARAM, LPARAM) { return std::nullopt; }

NativeWidget* NativeWidget::Of(HWND handle) {
    return handle == nullptr ? nullptr : static_cast<NativeWidget*>(GetPropW(handle, kPeerProperty));
}

void NativeWidget::Attach(HWND handle) {
    handle_ = handle;
    SetPropW(handle, kPeerProperty, this);
    SetWindowSubclass(handle, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(DesignFont(DpiOf(handle))), FALSE);
}

void NativeWidget::OnDpiChanged(UINT dpi) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(DesignFont(dpi)), TRUE);
    if (design_bounds_) PlaceAt(*design_bounds_, dpi);
}

TRect NativeWidget::DesignBounds() const {
    const TRect pixels = BoundsInParent(handle_);
    const UINT dpi = DpiOf(handle_);
    // A control not yet placed at its window's new DPI (a container docking its controls
    // as it is placed itself) is where the layer put it all the same.
    if (design_bounds_ && (placed_at_dpi_ != dpi || ToPixels(*design_bounds_, dpi) == pixels)) return *design_bounds_;
    return ToDesign(pixels, dpi);
}

void NativeWidget::PlaceAt(const TRect& design) { PlaceAt(design, DpiOf(handle_)); }

void NativeWidget::PlaceAt(const TRect& design, UINT dpi) {
    design_bounds_ = design;
    placed_at_dpi_ = dpi;
    MoveInParent(handle_, ToPixels(design, dpi));
}

LRESULT CALLBACK NativeWidget::Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* control = reinterpret_cast<NativeWidget*>(data);
    if (message == WM_NCDESTROY) {
        // The window goes before its peer (with a parent destroyed first): the peer then
        // has nothing left to destroy.
        RemoveWindowSubclass(handle, Procedure, kSubclassId);
        RemovePropW(handle, kPeerProperty);
        control->handle_ = nullptr;
        return DefSubclassProc(handle, message, wparam, lparam);
    }
    return Guarded([&] { return control->Handle(message, wparam, lparam); });
}

LRESULT NativeWidget::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    const HWND handle = handle_;
    if (message == WM_SETFOCUS) NoteFocus(handle);
    if (std::optional<LRESULT> result = OnMessage(message, wparam, lparam)) return *result;
    return DefSubclassProc(handle, message, wparam, lparam);
}

std::optional<LRESULT> PassNoticeBack(UINT message, WPARAM wparam, LPARAM lparam) {
    HWND sender = nullptr;
    switch (message) {
        case WM_COMMAND: sender = reinterpret_cast<HWND>(lparam); break;
        case WM_NOTIFY: sender = reinterpret_cast<const NMHDR*>(lparam)->hwndFrom; break;
        case WM_DRAWITEM: sender = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->hwndItem; break;
        default: return std::nullopt;
    }
    NativeWidget* control = NativeWidget::Of(sender);
    return control == nullptr ? std::nullopt : control->OnOwnNotice(message, wparam, lparam);
}

HWND HandleOf(const ControlPeer& peer) {
    const auto* control = dynamic_cast<const NativeWidget*>(&peer);
    return control == nullptr ? nullptr : control->Handle();
}

HWND CreateChild(const ControlPeer& parent, const wchar_t* window_class, DWORD style, DWORD ex_style) {
    const HWND child = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0,
                                       0, 0, 0, HandleOf(parent), nullptr, GetModuleHandleW(nullptr), nullptr);
    // A control made later lies over those made before it, as the layout stacks them: in a
    // narrow window the log's group boxes cover the log switch rather than the switch
    // cutting through their frames. The system puts each new child below its siblings.
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return child;
}

TRect BoundsInParent(HWND handle) {
    RECT r{};
    GetWindowRect(handle, &r);
    if (HasStyle(handle, WS_CHILD)) MapWindowPoints(HWND_DESKTOP, GetParent(handle), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Drawn anew where it lands: bits copied from its old place would carry lines of the
// frames around it.
void MoveInParent(HWND handle, const TRect& bounds) {
    SetWindowPos(handle, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

bool HasStyle(HWND handle, DWORD style) { return (GetWindowLongW(handle, GWL_STYLE) & style) != 0; }

void SetStyle(HWND handle, DWORD style, bool on) {
    const LONG styles = GetWindowLongW(handle, GWL_STYLE);
    SetWindowLongW(handle, GWL_STYLE, on ? (styles | style) : (styles & ~style));
}

std::u16string WindowText(HWND handle) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return Utf16(text);
}

void SetWindowText(HWND handle, const std::u16string& text) { SetWindowTextW(handle, Wide(text).c_str()); }

void FocusControl(HWND handle) {
    const HWND window = GetAncestor(handle, GA_ROOT);
    if (GetActiveWindow() == window && IsWindowVisible(window))
        ::SetFocus(handle);
    else
        NoteFocus(handle);
}

void DropFocus(HWND handle) {
    const HWND window = GetAncestor(handle, GA_ROOT);
    ForgetFocus(handle);
    if (GetFocus() == handle) ::SetFocus(window);
}

}  // namespace velkoran
