#include "design_font.h"

namespace velkoran {

namespace {

HFONT font = nullptr;

}  // namespace

HFONT DesignFont() {
    // 8 points at the 96 dots per inch the pixel positions assume: a character height of
    // 11 pixels. The Cyrillic character set, whatever the system's own: the captions are
    // Russian, and a Western system would otherwise pick a face without those letters.
    if (font == nullptr)
        font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    return font;
}

void ReleaseDesignFont() {
    if (font != nullptr) DeleteObject(font);
    font = nullptr;
}

}  // namespace velkoran
