// The peers of the simple controls. Events are raised by the toolkit half from its event
// loop; the control layer binds them and guards every handler itself.
#pragma once

#include <functional>
#include <string>

#include "control_peer.h"

namespace velkoran {

class ButtonPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    // Pressed by a click, Space, or Enter while it has the focus.
    std::function<void()> on_click;
};

class CheckBoxPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual bool Checked() const = 0;
    // Changes the mark without raising on_user_toggled.
    virtual void SetChecked(bool checked) = 0;
    // The user changed the mark (click, Space).
    std::function<void()> on_user_toggled;
};

class RadioButtonPeer : public WindowedPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual bool Checked() const = 0;
    // Changes this button's mark alone, raising nothing; the layer unchecks the siblings
    // (a half whose native buttons of one parent group themselves may let them).
    virtual void SetChecked(bool checked) = 0;
    // Whether Tab stops at this button: the layer lets it stop only at the checked button
    // of a group, or at the first when none is checked.
    virtual void SetTabStop(bool stop) = 0;
    // The user checked this button (click, Space, arrow keys within the group).
    std::function<void()> on_user_checked;
};

class LabelPeer : public ControlPeer {
public:
    // Shows the text and sizes the label to it; the position stays.
    virtual void SetTextAndFit(const std::u16string& text) = 0;
};

class EditPeer : public WindowedPeer {
public:
    virtual std::u16string Text() const = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

class GroupBoxPeer : public ContainerPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
};

class PanelPeer : public ContainerPeer {};

}  // namespace velkoran
