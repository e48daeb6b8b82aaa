// The memo's window: shows a MemoDocument one row per line, never wrapped, with both
// scroll bars, and passes the user's keys, mouse and clipboard on to the document. It
// measures only the lines in view, so drawing and scrolling cost the same however long
// the text grows, and shows the program's lines in batches.
#pragma once

#include <windows.h>

#include <optional>

#include "controls/caret_motion.h"
#include "memo_line_metrics.h"
#include "native_control.h"
#include "peers/memo_peer.h"

namespace velkoran {

class MemoView : public WindowedOn<MemoPeer>, private MemoLayout {
public:
    // At most this long between a line's arrival and the screen showing it.
    static constexpr UINT kBatchMilliseconds = 30;
    // Space between the frame and the text.
    static constexpr int kMargin = 4;

    MemoView(ContainerPeer& parent, MemoDocument& document);
    ~MemoView() override;

    void ProgramChanged(MemoDocument::ProgramChange change) override;
    void ShowBatch() override;

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    MemoLineMetrics Measured(int line) const;
    // What the caret's motions ask of the text as shown.
    int StepInLine(int line, int column, bool next, bool words) const override;
    double XOf(int line, int column) const override;
    int ColumnAt(int line, double x) const override;
    int Rows() const override;
    void ScrollRows(int rows) override;
    POINT Origin(int line) const;
    TextPosition PositionAt(POINT point) const;

    void Paint();
    void PaintLine(HDC dc, int line, TextPosition from, TextPosition to) const;
    void ScrollTo(int top_line, int left);
    void OnScroll(int bar, WORD request);
    void UpdateScrollBars();
    void Widen(int width);
    void EnsureCaretVisible();
    void PlaceCaret();

    // memo_keys.cpp
    bool KeyDown(WPARAM key);
    void Character(wchar_t unit);

    // memo_mouse.cpp
    void ButtonDown(POINT at, bool shift);
    void Drag(POINT at);
    void DoubleClick(POINT at);
    void ContextMenu(POINT screen_at);

    // memo_commands.cpp
    void Copy();
    void Cut();
    void Paste();
    void Undo();
    void Redo();
    void EraseSelection();
    void SelectAll();
    // Shows what the user's change or move left: the scroll bars, the caret in view.
    void Changed();
    void Moved();

    MemoDocument& document_;
    HDC measuring_dc_;
    int pitch_;
    int top_line_ = 0;
    int left_ = 0;
    // The widest line measured so far: the sideways scroll reaches it.
    int widest_ = 0;
    bool batch_waiting_ = false;
    bool has_caret_ = false;
    CaretMover caret_;
    bool selecting_ = false;
    // A third click soon after a double click selects the whole line.
    DWORD double_click_time_ = 0;
    POINT double_click_at_{};
    bool after_double_click_ = false;
    wchar_t high_surrogate_ = 0;
};

}  // namespace velkoran
