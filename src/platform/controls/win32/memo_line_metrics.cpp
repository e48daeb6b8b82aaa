#include "memo_line_metrics.h"

#include <algorithm>

namespace velkoran {

MemoLineMetrics::MemoLineMetrics(HDC dc, std::u16string text) : text_(text.begin(), text.end()), ends_(text_.size()) {
    if (text_.empty()) return;
    SIZE size{};
    GetTextExtentExPointW(dc, text_.c_str(), Length(), 0, nullptr, ends_.data(), &size);
}

int MemoLineMetrics::ColumnAt(int x) const {
    const auto after = std::lower_bound(ends_.begin(), ends_.end(), x);
    if (after == ends_.end()) return Length();
    const int column = static_cast<int>(after - ends_.begin());
    // Nearer to the character's left edge than to its right one: the place before it.
    return x - XOf(column) < *after - x ? column : column + 1;
}

}  // namespace velkoran
