// The user's commands on the memo's text, from keys and the context menu, the clipboard's
// among them, and what the view shows after each.
#include <cstring>

#include "memo_view.h"

namespace velkoran {

namespace {

// The clipboard holds lines ended by CR LF; the memo's lines are separated by "\n".
std::wstring ClipboardText(const std::u16string& text) {
    std::wstring out;
    for (const char16_t c : text) {
        if (c == u'\n') out += L'\r';
        out += static_cast<wchar_t>(c);
    }
    return out;
}

// Each kind of line end becomes one "\n": "a\r\nb\rc" gives "a\nb\nc". The Unicode line and
// paragraph separators count as line ends too.
std::u16string MemoText(const wchar_t* text) {
    std::u16string out;
    for (; *text != L'\0'; ++text) {
        if (*text == L'\r') {
            out += u'\n';
            // Skips the LF of a pair, which would otherwise add a second, empty line. At the
            // text's end text[1] is the terminator.
            if (text[1] == L'\n') ++text;
        } else {
            out += static_cast<char16_t>(*text == 0x2028 || *text == 0x2029 ? L'\n' : *text);
        }
    }
    return out;
}

}  // namespace

void MemoView::Copy() {
    if (!document_.HasSelection() || !OpenClipboard(Handle())) return;
    const std::wstring text = ClipboardText(document_.SelectedText());
    // The terminating zero is counted: "a\nb" becomes four units, so 10 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        EmptyClipboard();
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

void MemoView::Cut() {
    // Copying comes first, since erasing takes away the selection it reads.
    Copy();
    EraseSelection();
}

void MemoView::Paste() {
    if (!OpenClipboard(Handle())) return;
    std::u16string text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = MemoText(locked);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    // Nothing to paste leaves the document and its selection untouched.
    if (text.empty()) return;
    document_.Paste(text);
    Changed();
}

void MemoView::Undo() {
    if (document_.Undo()) Changed();
}

void MemoView::Redo() {
    if (document_.Redo()) Changed();
}

void MemoView::EraseSelection() {
    if (!document_.HasSelection()) return;
    document_.EraseTo(document_.Caret());
    Changed();
}

void MemoView::SelectAll() {
    document_.SelectAll();
    Moved();
}

// For changes to the text: the scroll bars follow the new size before Moved deals with the caret.
void MemoView::Changed() {
    UpdateScrollBars();
    InvalidateRect(Handle(), nullptr, FALSE);
    Moved();
}

void MemoView::Moved() {
    EnsureCaretVisible();
    InvalidateRect(Handle(), nullptr, FALSE);
    // Last, because bringing the caret into view may scroll, which changes its place in the
    // window.
    PlaceCaret();
}

}  // namespace velkoran
