// A multi-line editable text area with both scroll bars and no wrapping.
//
// Lines are added one at a time but reach the screen in batches: what was added is handed
// to the text area at most every 30 ms, and at once whenever the lines are read or changed,
// before any modal window, dialog or message box opens, and when an event handler returns.
// Laying out and painting the text area after every line would cost far more than the
// scan that produces the lines.
#pragma once

#include <memory>

#include "strings.h"
#include "win_control.h"

namespace velkoran {

class TMemo : public TWinControl {
public:
    explicit TMemo(TWinControl* parent);
    ~TMemo() override;

    TStrings& Lines() { return *lines_; }
    const TStrings& Lines() const { return *lines_; }

private:
    std::unique_ptr<TStrings> lines_;
};

// Hands every memo's waiting lines to its text area.
void FlushPendingMemoLines();

}  // namespace velkoran
