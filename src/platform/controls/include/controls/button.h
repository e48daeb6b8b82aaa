// A push button.
#pragma once

#include <string>

#include "win_control.h"

namespace velkoran {

// Caption() returns a copy of the stored string without asking the peer, and OnClick is assigned
// directly.
class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;

private:
    std::string caption_;
};

}  // namespace velkoran
