// A one-line text label that sizes itself to its caption; it never takes the focus.
#pragma once

#include <string>

#include "control.h"
#include "path_text.h"

namespace velkoran {

class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);

    // The bytes last set, whichever kind of text they were.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetCaption(const PathText& caption);
    // Places the label; its size follows the caption.
    void SetPosition(int left, int top);

private:
    void Display(bool path);
    std::string caption_;
};

}  // namespace velkoran
