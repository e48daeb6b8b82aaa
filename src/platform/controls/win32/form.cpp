#include "form.h"

#include <commctrl.h>

#include <algorithm>

#include "event_loop.h"
#include "native_text.h"
#include "window_classes.h"

namespace velkoran {

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

std::vector<FormWindow*>& LiveForms() {
    static std::vector<FormWindow*> forms;
    return forms;
}

// Whether keys can reach `control`: it and every window it sits in shown and enabled.
bool CanTakeFocus(HWND control) {
    for (HWND window = control; window != nullptr; window = GetParent(window)) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
        if (!HasStyle(window, WS_CHILD)) break;
    }
    return true;
}

// How whoever started the program asked its first window to show.
int LaunchShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOW;
}

BOOL CALLBACK TellShown(HWND child, LPARAM) {
    SendMessageW(child, kFormShownMessage, 0, 0);
    return TRUE;
}

BOOL CALLBACK ShowChildAtDpi(HWND child, LPARAM dpi) {
    if (NativeWidget* control = NativeWidget::Of(child)) control->OnDpiChanged(static_cast<UINT>(dpi));
    return TRUE;
}

class MenuEntry : public MenuItemPeer {
public:
    MenuEntry(FormWindow& form, HMENU menu) : form_(form), menu_(menu), id_(form.AddMenuEntry(&on_click)) {
        AppendMenuW(menu_, MF_STRING, id_, L"");
    }
    void SetCaption(const std::u16string& caption) override {
        const std::wstring text = Wide(caption);
        ModifyMenuW(menu_, id_, MF_BYCOMMAND | MF_STRING, id_, text.c_str());
        form_.MenuChanged();
    }

private:
    FormWindow& form_;
    HMENU menu_;
    UINT id_;
};

class MenuBar : public MenuBarPeer {
public:
    MenuBar(FormWindow& form, HMENU menu) : form_(form), menu_(menu) {}
    std::unique_ptr<MenuItemPeer> AddItem() override {
        auto entry = std::make_unique<MenuEntry>(form_, menu_);
        form_.MenuChanged();
        return entry;
    }

private:
    FormWindow& form_;
    HMENU menu_;
};

}  // namespace

FormWindow::FormWindow() : ContainerOn<FormPeer>({}) {
    Attach(CreateWindowExW(0, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    dpi_ = DpiOfWindow(Handle());
    LiveForms().push_back(this);
}

FormWindow::~FormWindow() {
    std::erase(LiveForms(), this);
    // The menu is destroyed with the window.
}

FormWindow* FormWindow::Of(HWND any_window_of_it) {
    if (any_window_of_it == nullptr) return nullptr;
    const HWND root = GetAncestor(any_window_of_it, GA_ROOT);
    for (FormWindow* form : LiveForms())
        if (form->Handle() == root) return form;
    return nullptr;
}

void FormWindow::SetCaption(const std::u16string& caption) { SetWindowText(Handle(), caption); }

void FormWindow::SetPosition(int left, int top) {
    SetWindowPos(Handle(), nullptr, ToPixels(left, dpi_), ToPixels(top, dpi_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetClientSize(int width, int height) {
    client_width_ = width;
    client_height_ = height;
    FitClientSize();
}

void FormWindow::FitClientSize() {
    if (client_width_ < 0) return;
    const int width = ToPixels(client_width_, dpi_);
    const int height = ToPixels(client_height_, dpi_);
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)), menu_ != nullptr,
                       static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar's real height follows the system's menu font, which the estimate above
    // may not share: the frame grows or shrinks by whatever the client area still lacks.
    RECT client{};
    GetClientRect(Handle(), &client);
    const int missing_width = width - (client.right - client.left);
    const int missing_height = height - (client.bottom - client.top);
    if (missing_width == 0 && missing_height == 0) return;
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left + missing_width,
                 frame.bottom - frame.top + missing_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::unique_ptr<MenuBarPeer> FormWindow::AddMenuBar() {
    menu_ = CreateMenu();
    SetMenu(Handle(), menu_);
    FitClientSize();
    return std::make_unique<MenuBar>(*this, menu_);
}

UINT FormWindow::AddMenuEntry(std::function<void()>* on_click) {
    const UINT id = static_cast<UINT>(menu_entries_.size()) + 1;
    menu_entries_[id] = on_click;
    return id;
}

void FormWindow::MenuChanged() { DrawMenuBar(Handle()); }

// Every control takes the font and place it has at the new DPI, the docked ones placed
// anew by their containers, and the frame the system proposes.
void FormWindow::ShowAtDpi(UINT dpi, const RECT& frame) {
    dpi_ = dpi;
    EnumChildWindows(Handle(), ShowChildAtDpi, static_cast<LPARAM>(dpi));
    SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (on_resized) on_resized();
}

void FormWindow::SetTabChain(const std::vector<WindowedPeer*>& chain) {
    chain_.clear();
    for (const WindowedPeer* peer : chain)
        if (const HWND handle = HandleOf(*peer)) chain_.push_back(handle);
}

bool FormWindow::RemembersFocus() const {
    return remembered_focus_ != nullptr && IsWindow(remembered_focus_) && IsChild(Handle(), remembered_focus_);
}

void FormWindow::ForgetFocus(HWND control) {
    if (remembered_focus_ == control) remembered_focus_ = nullptr;
}

bool FormWindow::MoveFocusAlongChain(bool backward) {
    if (chain_.empty()) return false;
    const HWND focus = GetFocus();
    const int size = static_cast<int>(chain_.size());
    int at = -1;
    for (int i = 0; i < size; ++i)
        if (chain_[i] == focus || IsChild(chain_[i], focus)) at = i;
    for (int step = 1; step <= size; ++step) {
        const int start = at < 0 ? (backward ? size : -1) : at;
        const int next = ((start + (backward ? -step : step)) % size + size) % size;
        const HWND candidate = chain_[next];
        if (HasStyle(candidate, WS_TABSTOP) && CanTakeFocus(candidate)) {
            ::SetFocus(candidate);
            return true;
        }
    }
    return true;
}

void FormWindow::Show() {
    const bool first = !shown_before_;
    shown_before_ = true;
    // The menu bar's height is known only with its entries in.
    if (first) FitClientSize();
    // The program's first window shows as the program was launched: maximized, minimized
    // (then left inactive) or normal.
    static bool program_shows_first = true;
    ShowWindow(Handle(), program_shows_first ? LaunchShowCommand() : SW_SHOW);
    program_shows_first = false;
    if (!IsIconic(Handle())) {
        SetForegroundWindow(Handle());
        SetActiveWindow(Handle());
    }
    if (first) EnumChildWindows(Handle(), TellShown, 0);
}

void FormWindow::Hide() { ShowWindow(Handle(), SW_HIDE); }

void FormWindow::RunModal() {
    std::vector<HWND> disabled;
    for (const FormWindow* form : LiveForms())
        if (form != this && IsWindowEnabled(form->Handle())) disabled.push_back(form->Handle());
    for (const HWND window : disabled) EnableWindow(window, FALSE);
    modal_ended_ = false;
    Show();
    PumpUntil(modal_ended_);
    // Enabled again before the caller hides this window, so that the system hands the
    // activation back to the owner rather than to another program.
    for (const HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

void FormWindow::EndModal() {
    modal_ended_ = true;
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

std::optional<LRESULT> FormWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            if (on_close_requested) on_close_requested();
            return 0;
        case WM_COMMAND:
            if (lparam == 0 && HIWORD(wparam) == 0) {
                const auto entry = menu_entries_.find(LOWORD(wparam));
                if (entry != menu_entries_.end() && *entry->second) (*entry->second)();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(Handle(), focus)) remembered_focus_ = focus;
                return std::nullopt;
            } else {
                // The system puts the focus on the window itself; WM_SETFOCUS below hands
                // it on to the remembered control.
                const LRESULT result = DefSubclassProc(Handle(), message, wparam, lparam);
                if (on_activated) on_activated();
                return result;
            }
        case WM_SETFOCUS:
            if (RemembersFocus() && CanTakeFocus(remembered_focus_)) ::SetFocus(remembered_focus_);
            return 0;
        case WM_DPICHANGED: ShowAtDpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam)); return 0;
        default: break;
    }
    return ContainerOn<FormPeer>::OnMessage(message, wparam, lparam);
}

UINT DpiOf(HWND handle) {
    const FormWindow* form = FormWindow::Of(handle);
    return form != nullptr ? form->Dpi() : DpiOfWindow(handle);
}

void NoteFocus(HWND control) {
    if (FormWindow* form = FormWindow::Of(control); form != nullptr && form->Handle() != control)
        form->NoteFocus(control);
}

void ForgetFocus(HWND control) {
    if (FormWindow* form = FormWindow::Of(control)) form->ForgetFocus(control);
}

std::unique_ptr<FormPeer> NewFormPeer() { return std::make_unique<FormWindow>(); }

}  // namespace velkoran
