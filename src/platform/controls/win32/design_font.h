// The one font every control of the windows uses: 8-point "MS Sans Serif", at the DPI of
// the window that shows it.
#pragma once

#include <windows.h>

#include <string>

#include "dpi.h"

namespace velkoran {

HFONT DesignFont(UINT dpi = kDesignDpi);
// The width of `text`, ink included, and the height of a line in `font`, as `window`
// draws them.
SIZE TextExtent(HWND window, HFONT font, const std::wstring& text);

// Called once the windows are gone.
void ReleaseDesignFont();

}  // namespace velkoran
