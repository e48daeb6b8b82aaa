// The memo as screen readers and magnifiers on Windows find it: an accessible object of the
// text role with the memo's text as its value, answering WM_GETOBJECT; the system caret
// kept, hidden, where the view draws its own, so that a reader or magnifier follows it; and
// a value-change event for each batch of lines and each edit.
#pragma once

#include <windows.h>

#include <optional>

#include "controls/memo_editor.h"

namespace velkoran {

class MemoTextObject;

class MemoAccessibility : private MemoObserver {
public:
    MemoAccessibility(HWND window, MemoEditor& editor);
    ~MemoAccessibility();
    MemoAccessibility(const MemoAccessibility&) = delete;
    MemoAccessibility& operator=(const MemoAccessibility&) = delete;

    // Answers WM_GETOBJECT for the memo's own object; follows focus and painting to keep the
    // system caret in place. The view handles the messages too, unless an answer comes back.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
    // The view's font changed: the system caret takes the new line's height.
    void LineHeightChanged();

private:
    void TextInserted(TextPosition from, TextPosition to) override;
    void TextCleared() override;
    void TextEdited(const TextChange& change) override;
    void CaretMoved(TextPosition caret) override;

    void ValueChanged();
    void MakeCaret();
    void PlaceCaret();

    HWND window_;
    MemoEditor& editor_;
    // Made when a reader first asks, and cut off from the memo when the memo goes, since a
    // reader may hold it longer.
    MemoTextObject* object_ = nullptr;
    // The system caret, while the memo has the focus, and where it stands.
    bool has_caret_ = false;
    POINT caret_at_{-1, -1};
};

}  // namespace velkoran
