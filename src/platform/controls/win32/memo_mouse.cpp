// The memo's context menu: the editor's entries as a popup menu at the pointer or the
// caret.
#include <string>

#include "memo_view.h"

namespace velkoran {

namespace {

// Widens byte by byte, which is right for ASCII only.
std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

}  // namespace

std::optional<MemoCommand> MemoView::ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint at) {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MemoMenuEntry& entry = entries[i];
        if (entry.separator_before) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        std::wstring text = Wide(entry.label);
        // The tab puts the shortcut in the menu's right-hand column.
        if (*entry.shortcut != '\0') text += L'\t' + Wide(entry.shortcut);
        // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen. The third entry
        // has id 3 and comes back as entries[2]; separators don't shift the count.
        AppendMenuW(menu, MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED), i + 1, text.c_str());
    }
    POINT screen{static_cast<LONG>(at.x), static_cast<LONG>(at.y)};
    ClientToScreen(Handle(), &screen);
    // TPM_RETURNCMD makes the call wait and return the id, instead of sending a WM_COMMAND to the
    // window.
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, Handle(), nullptr));
    DestroyMenu(menu);
    if (chosen == 0 || chosen > entries.size()) return std::nullopt;
    return entries[chosen - 1].command;
}

}  // namespace velkoran
