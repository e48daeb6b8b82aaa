#include "dpi.h"

namespace velkoran {

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT DpiOfWindow(HWND window) {
    // Windows 10 1607 and later; older systems have one DPI for every window.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = dpi_for_window != nullptr ? dpi_for_window(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

int DesignCovering(int start, int pixels, UINT dpi) {
    // Rounding depends on where the length starts, so the estimate grows until it covers: at 144
    // DPI, 2 pixels need 1 unit from 0 (edges 0 and 2) but 2 units from 1 (edges 2 and 5).
    int length = DesignWithin(pixels, dpi);
    while (ToPixels(start + length, dpi) - ToPixels(start, dpi) < pixels) ++length;
    return length;
}

TRect ToPixels(const TRect& design, UINT dpi) {
    const int left = ToPixels(design.left, dpi);
    const int top = ToPixels(design.top, dpi);
    return {left, top, ToPixels(design.left + design.width, dpi) - left,
            ToPixels(design.top + design.height, dpi) - top};
}

TRect ToDesign(const TRect& pixels, UINT dpi) {
    const int left = ToDesign(pixels.left, dpi);
    const int top = ToDesign(pixels.top, dpi);
    return {left, top, ToDesign(pixels.left + pixels.width, dpi) - left,
            ToDesign(pixels.top + pixels.height, dpi) - top};
}

}  // namespace velkoran
