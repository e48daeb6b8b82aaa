// A multi-line editable text area with both scroll bars and no wrapping.
//
// Each line added is in the memo's text at once, kept as its bytes, but reaches the screen
// in batches: at most every 30 ms, and at once before any modal window, dialog or message
// box opens and when an event handler returns. Only the lines in view are ever laid out,
// so a line costs the same to add however many came before it.
#pragma once

#include "strings.h"
#include "win_control.h"

namespace velkoran {

class TMemo : public TWinControl {
public:
    explicit TMemo(TWinControl* parent);

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }

private:
    TStrings& lines_;
};

// Shows every memo's lines added since its last batch.
void FlushPendingMemoLines();

}  // namespace velkoran
