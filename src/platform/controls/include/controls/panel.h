// A container with a raised bevel and no caption.
#pragma once

#include "win_control.h"

namespace velkoran {

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);

    bool TabStop() const override { return false; }
};

}  // namespace velkoran
