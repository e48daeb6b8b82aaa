#include "design_font.h"

#include <map>

namespace velkoran {

namespace {

std::map<UINT, HFONT>& Fonts() {
    static std::map<UINT, HFONT> fonts;
    return fonts;
}

}  // namespace

HFONT DesignFont(UINT dpi) {
    // 8 points: a character height of 11 pixels at 96 dots per inch, which the layout's
    // positions assume. The Cyrillic character set, whatever the system's own: the
    // captions are Russian, and a Western system would otherwise pick a face without those
    // letters. The face is a bitmap font drawn for 96 DPI; at any other DPI its TrueType
    // twin draws the text, sharp at every size.
    HFONT& font = Fonts()[dpi];
    if (font == nullptr) {
        const bool bitmap_size = dpi == kDesignDpi;
        font = CreateFontW(-ToPixels(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                           bitmap_size ? OUT_DEFAULT_PRECIS : OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, bitmap_size ? L"MS Sans Serif" : L"Microsoft Sans Serif");
    }
    return font;
}

SIZE TextExtent(HWND window, HFONT font, const std::wstring& text) {
    const HDC dc = GetDC(window);
    const HGDIOBJ before = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // A TrueType letter may be inked past its advance (an "а" by a pixel): the text ends
    // where the last letter's ink does, or a box of the text's width cuts it.
    ABC last{};
    if (!text.empty() && GetCharABCWidthsW(dc, text.back(), text.back(), &last) != 0 && last.abcC < 0)
        size.cx -= last.abcC;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(window, dc);
    return {size.cx, metrics.tmHeight};
}

void ReleaseDesignFont() {
    for (const auto& [dpi, font] : Fonts()) DeleteObject(font);
    Fonts().clear();
}

}  // namespace velkoran
