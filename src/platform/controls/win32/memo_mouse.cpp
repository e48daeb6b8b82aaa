// The memo's mouse: a click places the caret, a drag or a Shift+click selects, a double
// click selects a word and a third click the line; the right button opens the editing
// commands.
#include <cstdlib>

#include "memo_view.h"

namespace velkoran {

namespace {

bool InWord(wchar_t c) { return c == L'_' || IsCharAlphaNumericW(c); }

enum Command : UINT { kUndo = 1, kRedo, kCut, kCopy, kPaste, kDelete, kSelectAll };

}  // namespace

void MemoView::ButtonDown(POINT at, bool shift) {
    const TextPosition position = PositionAt(at);
    const bool third_click = after_double_click_ && GetMessageTime() - double_click_time_ <= GetDoubleClickTime() &&
                             std::abs(at.x - double_click_at_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                             std::abs(at.y - double_click_at_.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    after_double_click_ = false;
    if (third_click) {
        const bool last = position.line + 1 == document_.LineCount();
        document_.Select({position.line, 0}, last ? document_.End() : TextPosition{position.line + 1, 0});
    } else {
        document_.MoveCaret(position, shift);
        selecting_ = true;
    }
    Moved();
}

void MemoView::Drag(POINT at) {
    document_.MoveCaret(PositionAt(at), true);
    Moved();
}

void MemoView::DoubleClick(POINT at) {
    const TextPosition position = PositionAt(at);
    const std::u16string text = document_.LineText(position.line);
    const int length = static_cast<int>(text.size());
    int from = position.column, to = position.column;
    while (to < length && InWord(text[to])) ++to;
    while (from > 0 && InWord(text[from - 1])) --from;
    if (from == to && to < length) ++to;
    document_.Select({position.line, from}, {position.line, to});
    after_double_click_ = true;
    double_click_time_ = static_cast<DWORD>(GetMessageTime());
    double_click_at_ = at;
    Moved();
}

void MemoView::ContextMenu(POINT screen_at) {
    if (screen_at.x == -1 && screen_at.y == -1) {
        // From the keyboard: at the caret.
        GetCaretPos(&screen_at);
        ClientToScreen(Handle(), &screen_at);
    }
    const bool selected = document_.HasSelection();
    const bool pastable = IsClipboardFormatAvailable(CF_UNICODETEXT);
    const auto state = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, state(document_.CanUndo()), kUndo, L"&Undo\tCtrl+Z");
    AppendMenuW(menu, state(document_.CanRedo()), kRedo, L"&Redo\tCtrl+Y");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(selected), kCut, L"Cu&t\tCtrl+X");
    AppendMenuW(menu, state(selected), kCopy, L"&Copy\tCtrl+C");
    AppendMenuW(menu, state(pastable), kPaste, L"&Paste\tCtrl+V");
    AppendMenuW(menu, state(selected), kDelete, L"&Delete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(document_.End() != TextPosition{}), kSelectAll, L"Select &All\tCtrl+A");
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen_at.x, screen_at.y, 0, Handle(), nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case kUndo: Undo(); break;
        case kRedo: Redo(); break;
        case kCut: Cut(); break;
        case kCopy: Copy(); break;
        case kPaste: Paste(); break;
        case kDelete: EraseSelection(); break;
        case kSelectAll: SelectAll(); break;
        default: break;
    }
}

}  // namespace velkoran
