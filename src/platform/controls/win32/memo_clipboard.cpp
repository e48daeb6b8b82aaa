// The memo's clipboard: Unicode text, its lines ended by CR LF as the system's programs
// expect them.
#include <cstring>

#include "memo_view.h"

namespace velkoran {

namespace {

// Another program (a clipboard manager, a viewer) may hold the clipboard open for a moment:
// a cut, copy or paste tries again briefly rather than fail at once.
bool OpenClipboardFor(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

std::u16string MemoView::ClipboardText() const {
    std::u16string text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboardFor(Handle())) return text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const char16_t*>(GlobalLock(memory))) {
            text = locked;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

bool MemoView::SetClipboardText(std::u16string_view text) {
    std::u16string ended;
    for (const char16_t unit : text) {
        if (unit == u'\n') ended += u'\r';
        ended += unit;
    }
    if (!OpenClipboardFor(Handle())) return false;
    bool taken = false;
    const std::size_t bytes = (ended.size() + 1) * sizeof(char16_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), ended.c_str(), bytes);
        GlobalUnlock(memory);
        EmptyClipboard();
        taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!taken) GlobalFree(memory);
    }
    CloseClipboard();
    return taken;
}

}  // namespace velkoran
