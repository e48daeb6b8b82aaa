// What the control layer asks of a toolkit's native widget, whatever the toolkit: every
// control kind has a peer interface derived from this one, and each toolkit half (qt/,
// win32/) implements them. Texts reach a peer already decoded; the control layer keeps the
// bytes, the state and the behaviour. Events are raised by the toolkit half from its event
// loop; the control layer binds them and guards every handler itself. Each peer's header
// declares its factory (New...Peer): a new control's peer is shown with its parent.
#pragma once

#include <functional>
#include <string>

#include "controls/align_layout.h"

namespace velkoran {

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    // In the parent's client area, in pixels; for a form, its outer frame on the screen.
    virtual TRect Bounds() const = 0;
    virtual void SetBounds(const TRect& bounds) = 0;

    // The control's own state, whatever its parent's.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// A control that can hold the keyboard focus.
class WindowedPeer : public ControlPeer {
public:
    virtual bool Focused() const = 0;
    virtual void SetFocus() = 0;
    // Takes the focus away without handing it to another control.
    virtual void GiveUpFocus() = 0;
};

// Space along a container's edges that docked controls leave free: a group box's frame
// and caption, a panel's bevel. The windows' positions assume the same on every toolkit.
struct DockInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // What is left for docked controls of a client area `width` by `height`.
    TRect Inside(int width, int height) const { return {left, top, width - left - right, height - top - bottom}; }
};

// A group box's frame and caption line, as the layout's positions take them: docked
// controls start 15 pixels down and keep 2 pixels from the other edges.
inline constexpr DockInsets kGroupBoxInsets{2, 15, 2, 2};
inline constexpr DockInsets kPanelBevelInsets{1, 1, 1, 1};

// A control that holds others: a form's client area, a group box, a panel.
class ContainerPeer : public WindowedPeer {
public:
    // Where docked controls go: the client area less the frame, caption or bevel.
    virtual TRect DockArea() const = 0;
    // Raised after the client area changed size, so the layer can dock its controls anew.
    std::function<void()> on_resized;
};

}  // namespace velkoran
