// Where the characters of one memo line fall when drawn in a row, never wrapped. A line
// is measured only when it is drawn or when the caret or the mouse needs a place in it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velkoran {

class MemoLineMetrics {
public:
    MemoLineMetrics(HDC dc, std::u16string text);

    const std::wstring& Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    int Width() const { return ends_.empty() ? 0 : ends_.back(); }
    int XOf(int column) const { return column <= 0 ? 0 : ends_[static_cast<std::size_t>(column) - 1]; }
    // The place between characters nearest to `x`.
    int ColumnAt(int x) const;

private:
    std::wstring text_;
    std::vector<int> ends_;  // where each character's right edge falls
};

}  // namespace velkoran
