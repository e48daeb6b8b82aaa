// A control that can hold the keyboard focus and contain other controls; the tab order
// runs through a parent's controls by their TabOrder, depth first into containers.
#pragma once

#include <memory>
#include <vector>

#include "control.h"

namespace velkoran {

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // Controls with this control as parent, in the order they were created.
    const std::vector<TControl*>& Controls() const { return controls_; }

    int TabOrder() const { return tab_order_; }
    void SetTabOrder(int tab_order);
    // Whether the control is in the tab order at all (a label never is, a container is
    // only a way into its own controls).
    virtual bool TabStop() const { return true; }

    bool Focused() const;
    void SetFocus();
    // Takes the keyboard focus away without handing it on: keys reach no control until
    // the user puts the focus somewhere.
    void GiveUpFocus();

    // Places the docked controls inside this control's client area again.
    void Realign();

protected:
    TWinControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer);

private:
    friend class TControl;
    std::vector<TControl*> controls_;
    int tab_order_ = 0;
};

}  // namespace velkoran
