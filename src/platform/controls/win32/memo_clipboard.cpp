// The memo's clipboard: Unicode text, its lines ended by CR LF as the system's programs
// expect them.
#include <cstring>

#include "memo_view.h"

namespace velkoran {

std::u16string MemoView::ClipboardText() const {
    std::u16string text;
    // No Unicode text, or a clipboard held by another program, gives an empty string.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Handle())) return text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const char16_t*>(GlobalLock(memory))) {
            // Copied up to the first zero unit, while the memory is still locked. CR LF pairs stay
            // as they are.
            text = locked;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

void MemoView::SetClipboardText(std::u16string_view text) {
    std::u16string ended;
    for (const char16_t unit : text) {
        if (unit == u'\n') ended += u'\r';
        ended += unit;
    }
    // The text is converted before opening, so the clipboard is held only briefly.
    if (!OpenClipboard(Handle())) return;
    const std::size_t bytes = (ended.size() + 1) * sizeof(char16_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), ended.c_str(), bytes);
        GlobalUnlock(memory);
        EmptyClipboard();
        // On success the system owns the memory and it must not be freed here; only a refused
        // block is still ours.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace velkoran
