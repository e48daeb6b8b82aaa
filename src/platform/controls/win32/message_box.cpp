// The two message boxes: the default error report and the plain message.
#include "native_text.h"
#include "peers/toolkit.h"

namespace velkoran {

void ShowMessageBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) {
    // Owned by no window and task-modal: every window of the program is disabled while it
    // is open, and the system centres it on the screen. Owned by none, it hands the
    // activation back to no one when it closes: the window that was active gets it back.
    const HWND active = GetActiveWindow();
    const UINT style = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | (icon == MessageBoxIcon::kStop ? MB_ICONSTOP : 0);
    MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), style);
    if (active != nullptr && IsWindow(active) && IsWindowVisible(active)) {
        SetForegroundWindow(active);
        SetActiveWindow(active);
    }
}

}  // namespace velkoran
