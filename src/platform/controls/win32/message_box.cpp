// The two message boxes: the default error report and the plain message.
#include <algorithm>
#include <string>

#include "native_text.h"
#include "peers/message_box.h"

namespace velkoran {

namespace {

class MeasuringFont {
public:
    // The font the system's message boxes draw their text in.
    MeasuringFont() : dc_(GetDC(nullptr)) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        before_ = SelectObject(dc_, font_);
    }
    ~MeasuringFont() {
        SelectObject(dc_, before_);
        DeleteObject(font_);
        ReleaseDC(nullptr, dc_);
    }
    MeasuringFont(const MeasuringFont&) = delete;
    MeasuringFont& operator=(const MeasuringFont&) = delete;

    int Width(const std::wstring& text) const {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ before_;
};

// `text` broken into lines no wider than `width` pixels: at a run of spaces, which the
// break takes away, or inside a word that is wider on its own.
std::wstring WrappedToWidth(const std::wstring& text, int width) {
    const MeasuringFont font;
    std::wstring wrapped;
    std::wstring line;
    const auto end_line = [&] {
        wrapped += line;
        wrapped += L'\n';
        line.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == L'\n') {
            end_line();
            ++at;
            continue;
        }
        // The next piece: the spaces before a word, and the word.
        const std::size_t word = std::min(text.find_first_not_of(L' ', at), text.size());
        const std::size_t word_end = std::min(text.find_first_of(L" \n", word), text.size());
        if (line.empty() || font.Width(line + text.substr(at, word_end - at)) <= width) {
            line += text.substr(at, word_end - at);
        } else {
            end_line();
            line = text.substr(word, word_end - word);
        }
        // A word wider than the line on its own, broken where it reaches the edge.
        while (line.size() > 1 && font.Width(line) > width) {
            std::size_t fits = 1;
            while (fits + 1 < line.size() && font.Width(line.substr(0, fits + 1)) <= width) ++fits;
            const std::wstring rest = line.substr(fits);
            line.resize(fits);
            end_line();
            line = rest;
        }
        at = word_end;
    }
    return wrapped + line;
}

}  // namespace

void ShowMessageBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) {
    // Owned by no window and task-modal: every window of the program is disabled while it
    // is open, and the system centres it on the screen. Owned by none, it hands the
    // activation back to no one when it closes: the window that was active gets it back.
    const HWND active = GetActiveWindow();
    const UINT style = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | (icon == MessageBoxIcon::kStop ? MB_ICONSTOP : 0);
    // The plain message is at most half the screen wide; the system's box wraps its text
    // wider than that.
    std::wstring shown = Wide(text);
    if (icon == MessageBoxIcon::kNone) shown = WrappedToWidth(shown, GetSystemMetrics(SM_CXSCREEN) / 2);
    MessageBoxW(nullptr, shown.c_str(), Wide(caption).c_str(), style);
    if (active != nullptr && IsWindow(active) && IsWindowVisible(active)) {
        SetForegroundWindow(active);
        SetActiveWindow(active);
    }
}

}  // namespace velkoran
