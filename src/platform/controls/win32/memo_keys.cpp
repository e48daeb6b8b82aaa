// The memo's keys, by the system's usual bindings: editing commands, caret motions with
// and without Shift, and typed characters.
#include <string>

#include "memo_view.h"

namespace velkoran {

namespace {

// The high bit marks a key as down and makes the value negative. GetKeyState goes by the message
// being handled, not by the keyboard at this instant.
bool Pressed(int key) { return GetKeyState(key) < 0; }

std::optional<MemoCommand> Command(WPARAM key, bool control, bool shift) {
    // With Ctrl held the second switch is never reached, so Ctrl+Enter is no command. An empty
    // result is not final: KeyDown then tries the key as a motion, which is how Ctrl+Left gets
    // through.
    if (control) {
        switch (key) {
            case 'Z': return shift ? MemoCommand::kRedo : MemoCommand::kUndo;
            case 'Y': return MemoCommand::kRedo;
            case 'C':
            case VK_INSERT: return MemoCommand::kCopy;
            case 'X': return MemoCommand::kCut;
            case 'V': return MemoCommand::kPaste;
            case 'A': return MemoCommand::kSelectAll;
            case VK_BACK: return MemoCommand::kEraseWordBack;
            case VK_DELETE: return MemoCommand::kEraseWordForward;
            default: return std::nullopt;
        }
    }
    switch (key) {
        case VK_INSERT: return shift ? std::optional(MemoCommand::kPaste) : std::nullopt;
        case VK_DELETE: return shift ? MemoCommand::kCut : MemoCommand::kEraseForward;
        case VK_BACK: return MemoCommand::kEraseBack;
        case VK_RETURN: return MemoCommand::kNewLine;
        default: return std::nullopt;
    }
}

// Ctrl widens a step from character to word and from line to whole text; the line and page keys
// ignore it.
std::optional<CaretMotion> Motion(WPARAM key, bool control) {
    switch (key) {
        case VK_RIGHT: return control ? CaretMotion::kNextWord : CaretMotion::kNextCharacter;
        case VK_LEFT: return control ? CaretMotion::kPreviousWord : CaretMotion::kPreviousCharacter;
        case VK_DOWN: return CaretMotion::kLineDown;
        case VK_UP: return CaretMotion::kLineUp;
        case VK_NEXT: return CaretMotion::kPageDown;
        case VK_PRIOR: return CaretMotion::kPageUp;
        case VK_HOME: return control ? CaretMotion::kTextStart : CaretMotion::kLineStart;
        case VK_END: return control ? CaretMotion::kTextEnd : CaretMotion::kLineEnd;
        default: return std::nullopt;
    }
}

}  // namespace

bool MemoView::KeyDown(WPARAM key) {
    const bool control = Pressed(VK_CONTROL), shift = Pressed(VK_SHIFT);
    if (const std::optional<MemoCommand> command = Command(key, control, shift)) {
        editor_.Run(*command);
        return true;
    }
    const std::optional<CaretMotion> motion = Motion(key, control);
    if (motion) editor_.Move(*motion, shift);
    // False tells OnMessage to leave the key to the default handling.
    return motion.has_value();
}

void MemoView::Character(wchar_t unit) {
    // Enter, Backspace and the control keys are handled as keys.
    if (unit < 0x20 || unit == 0x7F) return;
    // A character beyond U+FFFF comes as two messages. For U+1F600 the first, D83D, is held here,
    // and with DE00 both are typed as one text.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        high_surrogate_ = unit;
        return;
    }
    std::u16string text;
    if (unit >= 0xDC00 && unit <= 0xDFFF && high_surrogate_ != 0) text += static_cast<char16_t>(high_surrogate_);
    // Cleared whatever came, so a high half not followed by its low half is dropped rather than
    // joined to a later one.
    high_surrogate_ = 0;
    text += static_cast<char16_t>(unit);
    editor_.Type(text);
}

}  // namespace velkoran
