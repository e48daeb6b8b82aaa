// The memo's keys: editing commands, caret motions with and without Shift, and typing,
// by the system's usual bindings.
#include <string>

#include "memo_view.h"

namespace velkoran {

namespace {

bool Pressed(int key) { return GetKeyState(key) < 0; }

bool InWord(wchar_t c) { return c == L'_' || IsCharAlphaNumericW(c); }

bool IsHigh(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool MemoView::KeyDown(WPARAM key) {
    const bool control = Pressed(VK_CONTROL), shift = Pressed(VK_SHIFT);
    const TextPosition caret = document_.Caret();
    if (control) {
        switch (key) {
            case 'Z': shift ? Redo() : Undo(); return true;
            case 'Y': Redo(); return true;
            case 'C':
            case VK_INSERT: Copy(); return true;
            case 'X': Cut(); return true;
            case 'V': Paste(); return true;
            case 'A': SelectAll(); return true;
            case VK_BACK: document_.EraseTo(caret_.Beside(caret, false, true)); Changed(); return true;
            case VK_DELETE: document_.EraseTo(caret_.Beside(caret, true, true)); Changed(); return true;
            default: break;
        }
    } else {
        switch (key) {
            case VK_INSERT:
                if (shift) Paste();
                return shift;
            case VK_DELETE:
                if (shift) {
                    Cut();
                } else {
                    document_.EraseTo(caret_.Beside(caret, true, false));
                    Changed();
                }
                return true;
            case VK_BACK:
                // Backspace takes back one code point, so that an accent typed last goes
                // alone.
                document_.EraseTo(caret_.Beside(caret, false, false));
                Changed();
                return true;
            case VK_RETURN:
                document_.Type(u"\n");
                Changed();
                return true;
            default: break;
        }
    }

    CaretMotion motion;
    switch (key) {
        case VK_RIGHT: motion = control ? CaretMotion::kNextWord : CaretMotion::kNextCharacter; break;
        case VK_LEFT: motion = control ? CaretMotion::kPreviousWord : CaretMotion::kPreviousCharacter; break;
        case VK_DOWN: motion = CaretMotion::kLineDown; break;
        case VK_UP: motion = CaretMotion::kLineUp; break;
        case VK_NEXT: motion = CaretMotion::kPageDown; break;
        case VK_PRIOR: motion = CaretMotion::kPageUp; break;
        case VK_HOME: motion = control ? CaretMotion::kTextStart : CaretMotion::kLineStart; break;
        case VK_END: motion = control ? CaretMotion::kTextEnd : CaretMotion::kLineEnd; break;
        default: return false;
    }
    caret_.Move(motion, shift);
    Moved();
    return true;
}

void MemoView::Character(wchar_t unit) {
    // Enter, Backspace and the control keys are handled as keys.
    if (unit < 0x20 || unit == 0x7F) return;
    if (IsHigh(unit)) {
        high_surrogate_ = unit;
        return;
    }
    std::u16string text;
    if (IsLow(unit) && high_surrogate_ != 0) text += static_cast<char16_t>(high_surrogate_);
    high_surrogate_ = 0;
    text += static_cast<char16_t>(unit);
    document_.Type(text);
    Changed();
}

int MemoView::StepInLine(int line, int column, bool next, bool words) const {
    const std::u16string text = document_.LineText(line);
    const int length = static_cast<int>(text.size());
    if (next) {
        if (!words) return column + (IsHigh(text[column]) && column + 1 < length && IsLow(text[column + 1]) ? 2 : 1);
        // To the start of the next word: past this word (or this run of other
        // characters), then past the spaces after it.
        const bool word = InWord(text[column]);
        while (column < length && text[column] != u' ' && InWord(text[column]) == word) ++column;
        while (column < length && text[column] == u' ') ++column;
        return column;
    }
    if (!words) return column - (column >= 2 && IsLow(text[column - 1]) && IsHigh(text[column - 2]) ? 2 : 1);
    while (column > 0 && text[column - 1] == u' ') --column;
    if (column == 0) return 0;
    const bool word = InWord(text[column - 1]);
    while (column > 0 && text[column - 1] != u' ' && InWord(text[column - 1]) == word) --column;
    return column;
}

}  // namespace velkoran
