#include "window_classes.h"

#include <windows.h>

#include <initializer_list>

namespace velkoran {

namespace {

// The program file's icon at `size` pixels (resource 1), or the system's application icon
// for a program that has none.
HICON ProgramIcon(int size) {
    if (const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0))
        return static_cast<HICON>(icon);
    return LoadIconW(nullptr, IDI_APPLICATION);
}

// A window's own procedure is the peer's subclass; the class adds only the defaults.
void Register(const wchar_t* name, UINT style, HBRUSH background, const wchar_t* cursor) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = style;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, cursor);
    window_class.hbrBackground = background;
    window_class.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
    window_class.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

}  // namespace

void RegisterWindowClasses() {
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    Register(kFormClass, CS_HREDRAW | CS_VREDRAW, face, IDC_ARROW);
    Register(kPanelClass, CS_HREDRAW | CS_VREDRAW, face, IDC_ARROW);
    Register(kMemoClass, CS_DBLCLKS, nullptr, IDC_IBEAM);
}

void UnregisterWindowClasses() {
    for (const wchar_t* name : {kFormClass, kPanelClass, kMemoClass}) UnregisterClassW(name, GetModuleHandleW(nullptr));
}

}  // namespace velkoran
