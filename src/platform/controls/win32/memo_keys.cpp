// The memo's keys: editing commands, caret motions with and without Shift, and typing,
// by the system's usual bindings.
#include <algorithm>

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
            case VK_BACK: document_.EraseTo(Beside(caret, false, true)); Changed(); return true;
            case VK_DELETE: document_.EraseTo(Beside(caret, true, true)); Changed(); return true;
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
                    document_.EraseTo(Beside(caret, true, false));
                    Changed();
                }
                return true;
            case VK_BACK:
                // Backspace takes back one code point, so that an accent typed last goes
                // alone.
                document_.EraseTo(BeforeCodePoint(caret));
                Changed();
                return true;
            case VK_RETURN:
                document_.Type(u"\n");
                Changed();
                return true;
            default: break;
        }
    }

    Motion motion;
    switch (key) {
        case VK_RIGHT: motion = control ? Motion::kNextWord : Motion::kNextCharacter; break;
        case VK_LEFT: motion = control ? Motion::kPreviousWord : Motion::kPreviousCharacter; break;
        case VK_DOWN: motion = Motion::kLineDown; break;
        case VK_UP: motion = Motion::kLineUp; break;
        case VK_NEXT: motion = Motion::kPageDown; break;
        case VK_PRIOR: motion = Motion::kPageUp; break;
        case VK_HOME: motion = control ? Motion::kTextStart : Motion::kLineStart; break;
        case VK_END: motion = control ? Motion::kTextEnd : Motion::kLineEnd; break;
        default: return false;
    }
    const TextPosition anchor = document_.Anchor();
    const bool next = motion == Motion::kNextCharacter;
    // Left and Right without Shift first close a selection at the end they point to.
    if (!shift && document_.HasSelection() && (next || motion == Motion::kPreviousCharacter))
        document_.MoveCaret(next ? std::max(caret, anchor) : std::min(caret, anchor), false);
    else
        document_.MoveCaret(Target(motion), shift);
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

TextPosition MemoView::Target(Motion motion) {
    const TextPosition caret = document_.Caret();
    int lines = 0;
    switch (motion) {
        case Motion::kNextCharacter: return Beside(caret, true, false);
        case Motion::kPreviousCharacter: return Beside(caret, false, false);
        case Motion::kNextWord: return Beside(caret, true, true);
        case Motion::kPreviousWord: return Beside(caret, false, true);
        case Motion::kLineStart: return {caret.line, 0};
        case Motion::kLineEnd: return {caret.line, document_.LineLength(caret.line)};
        case Motion::kTextStart: return {};
        case Motion::kTextEnd: return document_.End();
        case Motion::kLineDown: lines = 1; break;
        case Motion::kLineUp: lines = -1; break;
        case Motion::kPageDown:
        case Motion::kPageUp:
            // The page turns with the caret, which keeps its row in view.
            lines = motion == Motion::kPageDown ? Rows() : -Rows();
            ScrollTo(top_line_ + lines, left_);
            break;
    }
    const int line = caret.line + lines;
    if (line < 0) return {};
    if (line >= document_.LineCount()) return document_.End();
    const int x = column_x_ && column_x_->caret == caret ? column_x_->x : Measured(caret.line).XOf(caret.column);
    const TextPosition target{line, Measured(line).ColumnAt(x)};
    column_x_ = ColumnX{target, x};
    return target;
}

TextPosition MemoView::Beside(TextPosition position, bool next, bool words) const {
    const std::u16string text = document_.LineText(position.line);
    const int length = static_cast<int>(text.size());
    int column = position.column;
    if (next) {
        if (column >= length)
            return position.line + 1 < document_.LineCount() ? TextPosition{position.line + 1, 0} : position;
        if (!words) {
            column += IsHigh(text[column]) && column + 1 < length && IsLow(text[column + 1]) ? 2 : 1;
            return {position.line, column};
        }
        // To the start of the next word: past this word (or this run of other
        // characters), then past the spaces after it.
        const bool word = InWord(text[column]);
        while (column < length && text[column] != u' ' && InWord(text[column]) == word) ++column;
        while (column < length && text[column] == u' ') ++column;
        return {position.line, column};
    }
    if (column <= 0)
        return position.line > 0 ? TextPosition{position.line - 1, document_.LineLength(position.line - 1)} : position;
    if (!words) {
        column -= column >= 2 && IsLow(text[column - 1]) && IsHigh(text[column - 2]) ? 2 : 1;
        return {position.line, column};
    }
    while (column > 0 && text[column - 1] == u' ') --column;
    if (column == 0) return {position.line, 0};
    const bool word = InWord(text[column - 1]);
    while (column > 0 && text[column - 1] != u' ' && InWord(text[column - 1]) == word) --column;
    return {position.line, column};
}

TextPosition MemoView::BeforeCodePoint(TextPosition position) const { return Beside(position, false, false); }

}  // namespace velkoran
