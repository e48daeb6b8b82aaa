// A radio button; checking one unchecks the other radio buttons of the same parent.
#pragma once

#include <string>

#include "win_control.h"

namespace velkoran {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TWinControl* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

private:
    std::string caption_;
};

}  // namespace velkoran
