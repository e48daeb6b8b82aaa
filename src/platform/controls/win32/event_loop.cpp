#include "event_loop.h"

#include <windows.h>

#include "callback_guard.h"
#include "form.h"
#include "peers/event_loop.h"

namespace velkoran {

namespace {

bool quit_requested = false;

bool Pressed(int key) { return GetKeyState(key) < 0; }

// Tab and Shift+Tab belong to the form, not to the control with the focus.
bool TakenByForm(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (Pressed(VK_CONTROL) || Pressed(VK_MENU)) return false;
    FormWindow* form = FormWindow::Of(message.hwnd);
    if (form == nullptr) return false;
    return Guarded([&] { return static_cast<LRESULT>(form->MoveFocusAlongChain(Pressed(VK_SHIFT))); }) != 0;
}

void Dispatch(const MSG& message) {
    if (TakenByForm(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

void PumpUntil(const bool& done) {
    MSG message;
    // The program's end ends every loop inside its own, modal ones included.
    while (!done && !quit_requested) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // A quit for the whole program: every loop gives way to it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0) return;
        Dispatch(message);
    }
}

void RunEventLoop() {
    quit_requested = false;
    const bool never = false;
    PumpUntil(never);
    // Ended: loops run after it (a test's modal windows) are not ended by that quit.
    quit_requested = false;
}

void QuitEventLoop() {
    quit_requested = true;
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void ProcessPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

}  // namespace velkoran
