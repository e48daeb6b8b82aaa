// A check box; OnClick follows every change of Checked, by the user or by the program.
#pragma once

#include <string>

#include "win_control.h"

namespace velkoran {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TWinControl* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

private:
    std::string caption_;
};

}  // namespace velkoran
