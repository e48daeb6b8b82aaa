// A framed, captioned container.
#pragma once

#include <string>

#include "win_control.h"

namespace velkoran {

// Reports itself as no tab stop, unlike the controls it frames may do, and reads its caption from
// the stored string.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TabStop() const override { return false; }

private:
    std::string caption_;
};

}  // namespace velkoran
