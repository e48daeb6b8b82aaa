// A memo's behaviour, once for every toolkit: what the user's keys, mouse, wheel, context
// menu and clipboard do to the text, how the view scrolls and follows the program's lines,
// when the caret blinks. The toolkit's view is a MemoSurface that measures and draws, and
// passes its native events on to the editor's commands and motions.
//
// The view shows the program's lines in batches, at most every kBatchMilliseconds, and
// every kStreamingBatchMilliseconds while the program goes on adding them, and lays out
// only the lines in view, so a line costs the same however many came before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "caret_motion.h"
#include "memo_document.h"
#include "memo_observer.h"
#include "memo_surface.h"

namespace velkoran {

class MemoEditor : private MemoLayout {
public:
    // Space between the view's edge and the text.
    static constexpr int kMargin = 4;
    // At most this long between a line's arrival and the screen showing it.
    static constexpr int kBatchMilliseconds = 30;
    // Once a batch has shown and the program is still adding lines (a scan), the next ones
    // wait longer: each batch repaints the view and its scroll bars, which the program's
    // own work would otherwise share the processor with.
    static constexpr int kStreamingBatchMilliseconds = 100;
    // How often a drag held beyond the view's top or bottom scrolls it on.
    static constexpr int kAutoscrollMilliseconds = 40;
    // Sideways scrolling by arrow or wheel, in pixels.
    static constexpr int kSidewaysStep = 20;

    MemoEditor(MemoDocument& document, MemoSurface& surface);
    MemoEditor(const MemoEditor&) = delete;
    MemoEditor& operator=(const MemoEditor&) = delete;
    ~MemoEditor();

    // The program's changes: they reach the screen with the next batch, or at once when
    // asked. A view that showed the end of the text goes on showing it.
    void ProgramChanged(MemoDocument::ProgramChange change);
    void ShowBatch();

    // The view's own events.
    void Paint(MemoCanvas& canvas);
    void Resized();
    void FontChanged();
    void FocusChanged(bool focused);
    void TimerFired(MemoTimer timer);
    // The scroll bars moved: the top line and the left edge in pixels.
    void ScrollTo(int top_line, int left);
    // The wheel turned by `delta` (120 a notch, positive away from the user).
    void Wheel(int delta, bool sideways);

    // The user's keys and mouse, as the toolkit maps them.
    void Run(MemoCommand command);
    bool Enabled(MemoCommand command) const;
    void Move(CaretMotion motion, bool select);
    void Type(std::u16string_view text);
    // Selects from `anchor` to `caret`, as assistive technology asks.
    void Select(TextPosition anchor, TextPosition caret);
    // The left button went down at `at` (`time_ms` on the system's clock); `double_click`
    // when the system saw a double click. A third click soon after it selects the line.
    void Press(MemoPoint at, std::int64_t time_ms, bool shift, bool double_click);
    // The left button is held and the pointer moved; outside the view, it keeps scrolling.
    void Drag(MemoPoint at);
    void Release();
    // X11's middle button: `text` pasted where it was pressed.
    void PasteAt(MemoPoint at, std::u16string_view text);
    // From the mouse at `at`, or from the keyboard at the caret.
    void ContextMenu(std::optional<MemoPoint> at);
    std::vector<MemoMenuEntry> MenuEntries() const;

    // What the view shows.
    const MemoDocument& Document() const { return document_; }
    TextPosition Caret() const { return document_.Caret(); }
    TextPosition Anchor() const { return document_.Anchor(); }
    bool HasSelection() const { return document_.HasSelection(); }
    std::u16string SelectedText() const { return document_.SelectedText(); }
    int TopLine() const { return top_; }
    int Left() const { return left_; }
    int Rows() const override;
    // Where a character stands in the view: from its place to the next one, a row high.
    MemoRect RectOf(TextPosition position) const;
    // What a blink of the caret repaints: every pixel the caret may touch.
    MemoRect CaretRect() const;
    TextPosition PositionAt(MemoPoint point) const;

    void AddObserver(MemoObserver& observer);
    void RemoveObserver(MemoObserver& observer);

private:
    struct Before {
        TextPosition caret;
        TextPosition anchor;
    };

    int StepInLine(int line, int column, bool next, bool words) const override;
    double XOf(int line, int column) const override;
    int ColumnAt(int line, double x) const override;
    void ScrollRows(int rows) override;

    MemoPoint Origin(int line) const;
    int LastTop() const;
    int LastLeft() const;
    void SetView(int top, int left);
    void UpdateScrollBars();
    void Widen(double width);
    void EnsureCaretVisible();
    void RestartBlink();
    void Autoscroll();
    void SelectTo(MemoPoint at);
    void Paste(std::u16string_view clipboard_text);
    void Erase(TextPosition to);
    Before Now() const { return {Caret(), Anchor()}; }
    // Shows what an action left: the caret in view and lit, the changes told.
    void Settle(Before before);

    MemoDocument& document_;
    MemoSurface& surface_;
    CaretMover caret_;
    std::vector<MemoObserver*> observers_;

    // Scrolling: the top line, the left edge, the widest line laid out so far, the lines
    // the scroll bars reach, and whether the view shows the end and so follows it.
    int top_ = 0;
    int left_ = 0;
    int widest_ = 0;
    int shown_lines_ = 1;
    bool following_ = true;

    // The batch waiting for the screen: where the text it adds starts, and whether the
    // program cleared the text.
    bool batch_waiting_ = false;
    std::optional<TextPosition> batch_from_;
    bool batch_cleared_ = false;
    // The batch timer showed the last batch: the program has been adding lines since it
    // last gave the screen its turn.
    bool streaming_ = false;
    // What the scroll bars were last set to, so that a batch that moves nothing on them
    // does not set them again.
    std::optional<MemoScrollBars> bars_;

    bool focused_ = false;
    bool caret_lit_ = true;
    bool edited_ = false;

    // The mouse: a drag in progress and where the pointer is; the last double click.
    bool dragging_ = false;
    bool autoscrolling_ = false;
    MemoPoint drag_at_;
    std::optional<std::int64_t> double_click_time_;
    MemoPoint double_click_at_;
};

}  // namespace velkoran
