// The memo's window: the Win32 surface of a MemoEditor. It measures and draws the lines the
// editor asks for in the font the window was given (WM_SETFONT, at the window's DPI),
// keeping each line's measures until the line or the font changes, and passes the window's
// keys, mouse, wheel, scroll bars, focus and timers on to the editor.
#pragma once

#include <windows.h>

#include <optional>
#include <unordered_map>

#include "controls/memo_editor.h"
#include "memo_accessible.h"
#include "memo_line_metrics.h"
#include "native_widget.h"
#include "peers/memo_peer.h"

namespace velkoran {

class MemoView : public WindowedOn<MemoPeer>, private MemoSurface, private MemoCanvas {
public:
    MemoView(ContainerPeer& parent, MemoDocument& document);
    ~MemoView() override;

    MemoEditor& Editor() { return editor_; }

    void ProgramChanged(MemoDocument::ProgramChange change) override { editor_.ProgramChanged(change); }
    void ShowBatch() override { editor_.ShowBatch(); }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    // One scroll bar's range as the window was given it.
    struct BarRange {
        int max = 0;
        int page = 0;
        int position = 0;
        friend bool operator==(const BarRange&, const BarRange&) = default;
    };

    const MemoLineMetrics& Measured(int line) const;
    // The font the window was given (none: the system's), measured and drawn from now on.
    void SetFont(HFONT font, bool redraw);
    void Resized();
    void Paint();
    void OnScroll(int bar, WORD request);
    void SetScrollBar(int bar, const BarRange& range);
    // memo_keys.cpp
    bool KeyDown(WPARAM key);
    void Character(wchar_t unit);

    // MemoSurface
    int Pitch() const override { return pitch_; }
    int ViewWidth() const override;
    int ViewHeight() const override;
    double XOf(int line, int column) const override { return Measured(line).XOf(column); }
    int ColumnAt(int line, double x) const override;
    double LineWidth(int line) const override { return Measured(line).Width(); }
    int StepInLine(int line, int column, bool next, bool words) const override;
    void LinesChangedFrom(int line) override;
    double CaretWidth() const override { return 1; }
    void SetScrollBars(const MemoScrollBars& bars) override;
    void Repaint() override { InvalidateRect(Handle(), nullptr, FALSE); }
    void Repaint(MemoRect rect) override;
    void StartTimer(MemoTimer timer, int milliseconds) override;
    void StopTimer(MemoTimer timer) override;
    MemoHints Hints() const override;
    // memo_clipboard.cpp
    std::u16string ClipboardText() const override;
    bool SetClipboardText(std::u16string_view text) override;
    // memo_mouse.cpp
    std::optional<MemoCommand> ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint at) override;
    // MemoCanvas, while painting.
    void DrawLine(int line, MemoPoint origin, int selected_from, int selected_to, int caret) override;

    const MemoDocument& document_;
    // The view is drawn off screen, into this context's bitmap, and the lines are shaped
    // for it: a shaped line draws on the context it was shaped for.
    HDC drawing_dc_;
    HBITMAP back_buffer_ = nullptr;
    // The font WM_SETFONT gave, which WM_GETFONT answers, and the height of a line in it.
    HFONT font_ = nullptr;
    int pitch_;
    std::optional<BarRange> shown_down_, shown_across_;
    // The lines measured since they last changed; a line is measured once per change.
    mutable std::unordered_map<int, MemoLineMetrics> measured_;
    wchar_t high_surrogate_ = 0;
    MemoEditor editor_;
    // Once the window exists.
    std::optional<MemoAccessibility> accessibility_;
};

}  // namespace velkoran
