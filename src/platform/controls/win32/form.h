// A form's top-level window: the frame, the menu bar, the controls in its client area,
// the focus it hands back when activated, the tab chain, and the modal run.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "native_widget.h"
#include "peers/form_peer.h"

namespace velkoran {

class FormWindow : public ContainerOn<FormPeer> {
public:
    FormWindow();
    ~FormWindow() override;

    void SetCaption(const std::u16string& caption) override;
    void SetPosition(int left, int top) override;
    void SetClientSize(int width, int height) override;
    std::unique_ptr<MenuBarPeer> AddMenuBar() override;
    void SetTabChain(const std::vector<WindowedPeer*>& chain) override;
    bool RemembersFocus() const override;
    void Show() override;
    void Hide() override;
    void RunModal() override;
    void EndModal() override;

    // The control that gets the focus when the window is activated.
    void NoteFocus(HWND control) { remembered_focus_ = control; }
    void ForgetFocus(HWND control);
    // Tab or Shift+Tab: the focus goes to the next control of the chain that can take it.
    bool MoveFocusAlongChain(bool backward);

    // The menu bar's entries, by command id.
    UINT AddMenuEntry(std::function<void()>* on_click);
    void MenuChanged();

    static FormWindow* Of(HWND any_window_of_it);

    // The DPI the window shows at: its monitor's when made, then each one the system moves
    // it to.
    UINT Dpi() const { return dpi_; }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void FitClientSize();
    void ShowAtDpi(UINT dpi, const RECT& frame);

    UINT dpi_ = kDesignDpi;
    HMENU menu_ = nullptr;
    std::map<UINT, std::function<void()>*> menu_entries_;
    std::vector<HWND> chain_;
    HWND remembered_focus_ = nullptr;
    int client_width_ = -1;
    int client_height_ = -1;
    bool shown_before_ = false;
    bool modal_ended_ = false;
};

// The focus record of the form that holds `control`.
void NoteFocus(HWND control);
void ForgetFocus(HWND control);

}  // namespace velkoran
