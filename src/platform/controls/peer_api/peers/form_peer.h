// The peers of a top-level window and its menu bar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control_peer.h"

namespace velkoran {

class MenuItemPeer {
public:
    virtual ~MenuItemPeer() = default;
    virtual void SetCaption(const std::u16string& caption) = 0;
    std::function<void()> on_click;
};

class MenuBarPeer {
public:
    virtual ~MenuBarPeer() = default;
    // A new entry at the bar's end, acting when chosen.
    virtual std::unique_ptr<MenuItemPeer> AddItem() = 0;
};

// Bounds() is the outer frame; DockArea() is the client area below the menu bar.
class FormPeer : public ContainerPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    // The outer frame's top left corner on the screen.
    virtual void SetPosition(int left, int top) = 0;
    // The client area below the menu bar; the window grows by its frame and menu bar.
    virtual void SetClientSize(int width, int height) = 0;
    virtual std::unique_ptr<MenuBarPeer> AddMenuBar() = 0;

    // Tab and Shift+Tab move the focus along `chain`, in order, wrapping round. Set before
    // every showing; a control given the focus (WindowedPeer::SetFocus) before the window
    // is first shown has it when the window shows.
    virtual void SetTabChain(const std::vector<WindowedPeer*>& chain) = 0;
    // Whether one of the window's controls has, or last had, the focus.
    virtual bool RemembersFocus() const = 0;

    // Shows the window and makes it the active one.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shows the window as Show() does and handles events in a loop of its own, every
    // other window of the program disabled, until EndModal(); returns with the window
    // still shown. An EndModal() while the window is being shown (from on_activated)
    // makes it return without entering its loop; one outside a run does nothing. The loop
    // also ends when QuitEventLoop() is called.
    virtual void RunModal() = 0;
    virtual void EndModal() = 0;

    // The window was shown, or gained the focus; raised from within Show() and RunModal()
    // as the window shows, before they return or loop.
    std::function<void()> on_activated;
    // The user asked the window to close (its close box, Alt+F4); it stays open, the
    // layer decides.
    std::function<void()> on_close_requested;
};

std::unique_ptr<FormPeer> NewFormPeer();

}  // namespace velkoran
