#include "memo_line_metrics.h"

#include <algorithm>
#include <numeric>

#include "system/system_dll.h"

namespace velkoran {

namespace {

// Uniscribe's calls from usp10.dll, which is not one of the system's known DLLs. Without
// it a line is drawn with the context's font alone.
struct Uniscribe {
    decltype(&::ScriptStringAnalyse) analyse =
        SystemDllFunction<decltype(&::ScriptStringAnalyse)>(L"usp10.dll", "ScriptStringAnalyse");
    decltype(&::ScriptStringGetLogicalWidths) widths =
        SystemDllFunction<decltype(&::ScriptStringGetLogicalWidths)>(L"usp10.dll", "ScriptStringGetLogicalWidths");
    decltype(&::ScriptStringOut) out = SystemDllFunction<decltype(&::ScriptStringOut)>(L"usp10.dll", "ScriptStringOut");
    decltype(&::ScriptStringFree) free =
        SystemDllFunction<decltype(&::ScriptStringFree)>(L"usp10.dll", "ScriptStringFree");

    bool Loaded() const { return analyse != nullptr && widths != nullptr && out != nullptr && free != nullptr; }
};

const Uniscribe& LoadedUniscribe() {
    static const Uniscribe uniscribe;
    return uniscribe;
}

// Whether the context's font has a glyph for every UTF-16 unit of the text (a character
// beyond the first plane never counts as had).
bool FontHasEveryLetter(HDC dc, const std::wstring& text) {
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
        GDI_ERROR)
        return false;
    return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

}  // namespace

MemoLineMetrics::MemoLineMetrics(HDC dc, const std::u16string& text)
    : text_(text.begin(), text.end()), ends_(text_.size()) {
    if (text_.empty()) return;
    const int length = Length();
    // A line the context's font draws whole is measured and drawn by the font itself, as the
    // system's own text fields draw it; only one with letters the font lacks is shaped by
    // Uniscribe, with fallback fonts for those. (Under Wine, Uniscribe measures a Cyrillic
    // bitmap face, the design font on a Russian system, at half its width, and with font
    // linking it hangs on Cyrillic in other faces.)
    const Uniscribe& uniscribe = LoadedUniscribe();
    if (!FontHasEveryLetter(dc, text_) && uniscribe.Loaded() &&
        SUCCEEDED(uniscribe.analyse(dc, text_.c_str(), length, length * 3 / 2 + 16, -1, SSA_GLYPHS | SSA_FALLBACK, 0,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, &shaped_)) &&
        SUCCEEDED(uniscribe.widths(shaped_, ends_.data()))) {
        std::partial_sum(ends_.begin(), ends_.end(), ends_.begin());
        return;
    }
    if (shaped_ != nullptr) uniscribe.free(&shaped_);
    SIZE size{};
    GetTextExtentExPointW(dc, text_.c_str(), length, 0, nullptr, ends_.data(), &size);
}

MemoLineMetrics::~MemoLineMetrics() {
    if (shaped_ != nullptr) LoadedUniscribe().free(&shaped_);
}

int MemoLineMetrics::ColumnAt(int x) const {
    const auto after = std::lower_bound(ends_.begin(), ends_.end(), x);
    if (after == ends_.end()) return Length();
    const int column = static_cast<int>(after - ends_.begin());
    // Nearer to the character's left edge than to its right one: the place before it.
    return x - XOf(column) < *after - x ? column : column + 1;
}

void MemoLineMetrics::Draw(HDC dc, int x, int y, int selected_from, int selected_to) const {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (shaped_ != nullptr) {
        // The selection in the system's colours.
        LoadedUniscribe().out(shaped_, x, y, 0, nullptr, selected_from, std::min(selected_to, Length()), FALSE);
        return;
    }
    TextOutW(dc, x, y, text_.c_str(), Length());
    if (selected_from >= selected_to) return;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const RECT selected{x + XOf(selected_from), y, x + XOf(std::min(selected_to, Length())), y + metrics.tmHeight};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutW(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &selected, text_.c_str(), static_cast<UINT>(Length()), nullptr);
}

}  // namespace velkoran
