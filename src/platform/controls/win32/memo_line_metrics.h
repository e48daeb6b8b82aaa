// One memo line shaped for a device context, as the line is drawn: in a row, never
// wrapped, each character from the context's font (the memo's) or, where that font has
// none (accented Latin, Chinese and every other letter outside the Cyrillic code page),
// from a font that has it. A line is shaped only when it is drawn or when the caret or the
// mouse needs a place in it, and drawn on the context it was shaped for.
#pragma once

#include <windows.h>
#include <usp10.h>

#include <string>
#include <vector>

namespace velkoran {

class MemoLineMetrics {
public:
    MemoLineMetrics(HDC dc, const std::u16string& text);
    ~MemoLineMetrics();
    MemoLineMetrics(const MemoLineMetrics&) = delete;
    MemoLineMetrics& operator=(const MemoLineMetrics&) = delete;

    int Length() const { return static_cast<int>(text_.size()); }
    int Width() const { return ends_.empty() ? 0 : ends_.back(); }
    int XOf(int column) const { return column <= 0 ? 0 : ends_[static_cast<std::size_t>(column) - 1]; }
    // The place between characters nearest to `x`.
    int ColumnAt(int x) const;
    // Draws the line with its top left at `x`, `y`, the characters from `selected_from` to
    // `selected_to` in the selection's colours.
    void Draw(HDC dc, int x, int y, int selected_from, int selected_to) const;

private:
    std::wstring text_;
    std::vector<int> ends_;  // where each character's right edge falls
    SCRIPT_STRING_ANALYSIS shaped_ = nullptr;
};

}  // namespace velkoran
