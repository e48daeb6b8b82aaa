// The layout's positions, sizes and fonts are in pixels at 96 dots per inch, the layer's
// design units; each window shows them at its monitor's DPI, 1.5 times larger at 144.
#pragma once

#include <windows.h>

#include "controls/align_layout.h"

namespace velkoran {

inline constexpr UINT kDesignDpi = 96;

// The DPI a new window gets: the primary monitor's, or the system's on systems that give
// windows no DPI of their own.
UINT SystemDpi();
// The DPI `window` is shown at (GetDpiForWindow where the system has it).
UINT DpiOfWindow(HWND window);

// Design units to pixels at `dpi` and back, rounded to the nearest pixel.
inline int ToPixels(int design, UINT dpi) { return MulDiv(design, static_cast<int>(dpi), kDesignDpi); }
inline int ToDesign(int pixels, UINT dpi) { return MulDiv(pixels, kDesignDpi, static_cast<int>(dpi)); }
// The largest design length whose pixels fit in `pixels`.
inline int DesignWithin(int pixels, UINT dpi) { return pixels * static_cast<int>(kDesignDpi) / static_cast<int>(dpi); }
// The smallest design length from `start` whose pixels reach `pixels`.
int DesignCovering(int start, int pixels, UINT dpi);

// A rectangle's edges, each scaled: neighbours stay neighbours.
TRect ToPixels(const TRect& design, UINT dpi);
TRect ToDesign(const TRect& pixels, UINT dpi);

}  // namespace velkoran
