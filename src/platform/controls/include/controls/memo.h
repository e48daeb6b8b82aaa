// A multi-line editable text area with both scroll bars and no wrapping.
//
// Each line added is in the memo's text at once, kept as its bytes, but reaches the screen
// in batches: 30 ms after the first line, then every 100 ms while the program goes on
// adding lines, and at once before any modal window, dialog or message box opens and when
// an event handler returns. Only the lines in view are ever laid out,
// so a line costs the same to add however many came before it.
#pragma once

#include <memory>

#include "strings.h"
#include "win_control.h"

namespace velkoran {

class MemoDocument;

// The text comes first, as a base, so that it is there before the peer that shows it and
// outlives it. Its editing stays inside the control layer.
struct MemoText {
    MemoText();
    ~MemoText();
    std::unique_ptr<MemoDocument> document;
};

class TMemo : private MemoText, public TWinControl {
public:
    explicit TMemo(TWinControl* parent);
    ~TMemo() override;

    TStrings& Lines();
    const TStrings& Lines() const;
};

// Shows every memo's lines added since its last batch.
void FlushPendingMemoLines();

}  // namespace velkoran
