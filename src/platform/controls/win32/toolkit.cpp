// Setting up and taking down the Win32 half, and the program file's own path.
#include <windows.h>
#include <commctrl.h>

#include "design_font.h"
#include "native_text.h"
#include "peers/toolkit.h"
#include "window_classes.h"

namespace velkoran {

namespace {

bool set_up = false;

}  // namespace

void InitializeToolkit(int& /*argc*/, char** /*argv*/) {
    if (set_up) return;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterWindowClasses();
    set_up = true;
}

void ShutDownToolkit() {
    if (!set_up) return;
    UnregisterWindowClasses();
    ReleaseDesignFont();
    set_up = false;
}

std::string ProgramFilePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return PathBytes(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace velkoran
