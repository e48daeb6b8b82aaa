#include "controls/memo_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "controls/memo_words.h"

namespace velkoran {

MemoEditor::MemoEditor(MemoDocument& document, MemoSurface& surface)
    : document_(document), surface_(surface), caret_(document, *this), shown_lines_(document.LineCount()) {
    // Observers hear of an edit from inside the document's call, before the caret and selection
    // news that Settle() sends. The edited_ flag tells Settle() to take over the new line count.
    document_.on_edit = [this](const TextChange& change) {
        edited_ = true;
        surface_.LinesChangedFrom(change.at.line);
        for (MemoObserver* observer : observers_) observer->TextEdited(change);
    };
}

// The callback holds this editor's address, and the document is only borrowed, so it must not be
// left in place.
MemoEditor::~MemoEditor() { document_.on_edit = nullptr; }

// Only the address is kept: an observer has to be removed before it is destroyed.
void MemoEditor::AddObserver(MemoObserver& observer) { observers_.push_back(&observer); }

void MemoEditor::RemoveObserver(MemoObserver& observer) { std::erase(observers_, &observer); }

// Notes where the batch begins and starts the timer once per batch. Later changes don't push the
// timer back, so text that keeps coming still appears at a steady pace.
void MemoEditor::ProgramChanged(MemoDocument::ProgramChange change) {
    if (change == MemoDocument::ProgramChange::kCleared) {
        batch_cleared_ = true;
        batch_from_ = TextPosition{};
        widest_ = 0;
        surface_.LinesChangedFrom(0);
    } else if (!batch_from_) {
        // The first line of the batch: after the text before it, or in place of the empty
        // line of an empty memo.
        const int count = document_.LineCount();
        batch_from_ = count == 1 ? TextPosition{} : TextPosition{count - 2, document_.LineLength(count - 2)};
        if (count == 1) surface_.LinesChangedFrom(0);
    }
    if (batch_waiting_) return;
    batch_waiting_ = true;
    surface_.StartTimer(MemoTimer::kBatch, streaming_ ? kStreamingBatchMilliseconds : kBatchMilliseconds);
}

// Runs from the timer and ahead of user actions, so that these work on text already shown. A
// waiting batch has batch_from_ set by either branch of ProgramChanged(), which the dereference
// below relies on.
void MemoEditor::ShowBatch() {
    streaming_ = false;
    if (!batch_waiting_) return;
    batch_waiting_ = false;
    surface_.StopTimer(MemoTimer::kBatch);
    shown_lines_ = document_.LineCount();
    // The order matters: LastTop() needs the new line count, and following_ must be read before
    // SetView() works it out again. As top_ may already be set here, SetView() can return early,
    // hence the scroll bar update and repaint of its own.
    if (following_) top_ = LastTop();
    SetView(top_, left_);
    UpdateScrollBars();
    surface_.Repaint();
    // Both are taken out before the observers run, so a program change made from a callback starts
    // a fresh batch.
    const bool cleared = std::exchange(batch_cleared_, false);
    const TextPosition from = *std::exchange(batch_from_, std::nullopt);
    for (MemoObserver* observer : observers_) {
        if (cleared) observer->TextCleared();
        // After a clear with nothing added, the end equals the start of the batch and only
        // TextCleared() is sent.
        if (document_.End() != from) observer->TextInserted(from, document_.End());
    }
}

// Whole rows below the top margin: 100 pixels at a pitch of 16 give 6. At least one, so that a
// very low view can still scroll to the caret's line.
int MemoEditor::Rows() const { return std::max(1, (surface_.ViewHeight() - kMargin) / surface_.Pitch()); }

int MemoEditor::StepInLine(int line, int column, bool next, bool words) const {
    return surface_.StepInLine(line, column, next, words);
}

double MemoEditor::XOf(int line, int column) const { return surface_.XOf(line, column); }

int MemoEditor::ColumnAt(int line, double x) const { return surface_.ColumnAt(line, x); }

void MemoEditor::ScrollRows(int rows) { SetView(top_ + rows, left_); }

// Lines above the view get a negative offset from the margin. PositionAt() is the inverse and must
// change along with it.
MemoPoint MemoEditor::Origin(int line) const {
    return {static_cast<double>(kMargin - left_), static_cast<double>(kMargin + (line - top_) * surface_.Pitch())};
}

// The top line that puts the last shown line in the bottom row: 50 lines in 20 rows give 30, and
// 10 lines give 0.
int MemoEditor::LastTop() const { return std::max(0, shown_lines_ - Rows()); }

int MemoEditor::LastLeft() const { return std::max(0, widest_ + 2 * kMargin - surface_.ViewWidth()); }

// Spans from the position to the next one in its line. At the line's end there is none, so both
// edges come from the same x.
MemoRect MemoEditor::RectOf(TextPosition position) const {
    const MemoPoint origin = Origin(position.line);
    const double from = origin.x + surface_.XOf(position.line, position.column);
    const double to = position.column < document_.LineLength(position.line)
                          ? origin.x + surface_.XOf(position.line, caret_.Beside(position, true, false).column)
                          : from;
    const int top = static_cast<int>(origin.y);
    return {static_cast<int>(std::floor(from)), top, static_cast<int>(std::ceil(to)), top + surface_.Pitch()};
}

MemoRect MemoEditor::CaretRect() const {
    const TextPosition caret = Caret();
    const MemoPoint origin = Origin(caret.line);
    const double x = origin.x + surface_.XOf(caret.line, caret.column);
    // A pixel more on each side: at a fractional scale the caret's edges fall inside
    // pixels that a rectangle of whole logical pixels would miss.
    const int top = static_cast<int>(origin.y);
    return {static_cast<int>(std::floor(x)) - 1, top, static_cast<int>(std::ceil(x + surface_.CaretWidth())) + 1,
            top + surface_.Pitch()};
}

TextPosition MemoEditor::PositionAt(MemoPoint point) const {
    // Rounds down rather than towards zero: 5 pixels above the margin at a pitch of 16 is row -1,
    // not row 0. Dragging above the view depends on this to reach earlier lines.
    const int row = static_cast<int>(std::floor((point.y - kMargin) / surface_.Pitch()));
    const int line = std::clamp(top_ + row, 0, document_.LineCount() - 1);
    return {line, surface_.ColumnAt(line, point.x - Origin(line).x)};
}

void MemoEditor::Paint(MemoCanvas& canvas) {
    const TextPosition caret = Caret();
    const TextPosition from = std::min(caret, Anchor()), to = std::max(caret, Anchor());
    const bool caret_shown = focused_ && caret_lit_;
    // One row more for the line that shows in part at the bottom.
    const int last = std::min(document_.LineCount() - 1, top_ + Rows());
    double widest = widest_;
    for (int line = top_; line <= last; ++line) {
        widest = std::max(widest, surface_.LineWidth(line));
        int selected_from = 0, selected_to = 0;
        if (from != to && from.line <= line && line <= to.line) {
            selected_from = line == from.line ? from.column : 0;
            selected_to = line == to.line ? to.column : document_.LineLength(line) + 1;
        }
        canvas.DrawLine(line, Origin(line), selected_from, selected_to,
                        caret_shown && line == caret.line ? caret.column : -1);
    }
    Widen(widest);
}

void MemoEditor::Resized() {
    // A view that was at the bottom stays there, though the number of rows changed. SetView() may
    // find nothing to move, so the bars and the repaint follow regardless.
    SetView(following_ ? LastTop() : top_, left_);
    UpdateScrollBars();
    surface_.Repaint();
}

void MemoEditor::FontChanged() {
    // Widths in the old font mean nothing now. The range grows again as lines are painted, and
    // until then Resized() pulls the left offset back to what the reset width allows.
    widest_ = 0;
    surface_.LinesChangedFrom(0);
    Resized();
}

void MemoEditor::FocusChanged(bool focused) {
    focused_ = focused;
    RestartBlink();
}

void MemoEditor::TimerFired(MemoTimer timer) {
    switch (timer) {
        case MemoTimer::kBatch:
            ShowBatch();
            // Has to follow ShowBatch(), which clears the flag. The next batch then waits the
            // streaming interval, unless a user action shows the text first.
            streaming_ = true;
            break;
        case MemoTimer::kBlink:
            caret_lit_ = !caret_lit_;
            surface_.Repaint(CaretRect());
            break;
        case MemoTimer::kAutoscroll: Autoscroll(); break;
    }
}

void MemoEditor::ScrollTo(int top_line, int left) { SetView(top_line, left); }

void MemoEditor::Wheel(int delta, bool sideways) {
    if (sideways) {
        SetView(top_, left_ - delta * kSidewaysStep / 120);
    } else {
        // A delta of 120 with 3 wheel lines moves the view up 3 lines; a negative delta moves it
        // down.
        SetView(top_ - delta * surface_.Hints().wheel_lines / 120, left_);
    }
}

void MemoEditor::SetView(int top, int left) {
    top = std::clamp(top, 0, LastTop());
    left = std::clamp(left, 0, LastLeft());
    // Set before the early return, because the last possible top may have changed while the view
    // stayed put. Scrolling up ends the following of new text, and returning to the bottom resumes
    // it.
    following_ = top >= LastTop();
    if (top == top_ && left == left_) return;
    top_ = top;
    left_ = left;
    UpdateScrollBars();
    surface_.Repaint();
}

void MemoEditor::UpdateScrollBars() {
    const MemoScrollBars bars{shown_lines_, Rows(), top_, widest_ + 2 * kMargin, surface_.ViewWidth(), left_};
    if (bars == bars_) return;
    bars_ = bars;
    surface_.SetScrollBars(bars);
}

// The width only grows here; clearing the text or changing the font starts it again from 0.
void MemoEditor::Widen(double width) {
    const int widest = static_cast<int>(std::ceil(width));
    if (widest <= widest_) return;
    widest_ = widest;
    UpdateScrollBars();
}

void MemoEditor::EnsureCaretVisible() {
    const TextPosition caret = Caret();
    int top = top_;
    if (caret.line < top)
        top = caret.line;
    else if (caret.line >= top + Rows())
        top = caret.line - Rows() + 1;
    // Must come before SetView(), which limits the left offset by the widest line known so far.
    Widen(surface_.LineWidth(caret.line));
    const int x = static_cast<int>(std::ceil(surface_.XOf(caret.line, caret.column)));
    const int visible = surface_.ViewWidth() - 2 * kMargin;
    int left = left_;
    if (x < left)
        left = x;
    else if (x > left + visible)
        left = x - visible;
    SetView(top, left);
}

// The caret is lit at once, so it stays visible while the user types or moves. Each tick toggles
// it, hence half the blink time; with a time of 0 it stays lit.
void MemoEditor::RestartBlink() {
    caret_lit_ = true;
    const int blink = surface_.Hints().blink_ms;
    if (focused_ && blink > 0)
        surface_.StartTimer(MemoTimer::kBlink, blink / 2);
    else
        surface_.StopTimer(MemoTimer::kBlink);
}

void MemoEditor::Settle(Before before) {
    if (std::exchange(edited_, false)) {
        shown_lines_ = document_.LineCount();
        UpdateScrollBars();
    }
    EnsureCaretVisible();
    RestartBlink();
    surface_.Repaint();
    const bool moved = Caret() != before.caret;
    const bool selection_changed =
        (moved || Anchor() != before.anchor) && (HasSelection() || before.caret != before.anchor);
    if (selection_changed && HasSelection()) surface_.OfferSelection(SelectedText());
    for (MemoObserver* observer : observers_) {
        if (moved) observer->CaretMoved(Caret());
        if (selection_changed) observer->SelectionChanged();
    }
}

std::vector<MemoMenuEntry> MemoEditor::MenuEntries() const {
    const auto entry = [this](MemoCommand command, const char* label, const char* shortcut, bool separator_before) {
        return MemoMenuEntry{command, label, shortcut, Enabled(command), separator_before};
    };
    return {
        entry(MemoCommand::kUndo, "&Undo", "Ctrl+Z", false),
        entry(MemoCommand::kRedo, "&Redo", "Ctrl+Y", false),
        entry(MemoCommand::kCut, "Cu&t", "Ctrl+X", true),
        entry(MemoCommand::kCopy, "&Copy", "Ctrl+C", false),
        entry(MemoCommand::kPaste, "&Paste", "Ctrl+V", false),
        entry(MemoCommand::kDelete, "Delete", "", false),
        entry(MemoCommand::kSelectAll, "Select All", "Ctrl+A", true),
    };
}

bool MemoEditor::Enabled(MemoCommand command) const {
    switch (command) {
        case MemoCommand::kUndo: return document_.CanUndo();
        case MemoCommand::kRedo: return document_.CanRedo();
        case MemoCommand::kCut:
        case MemoCommand::kCopy:
        case MemoCommand::kDelete: return HasSelection();
        case MemoCommand::kPaste: return !surface_.ClipboardText().empty();
        case MemoCommand::kSelectAll: return document_.End() != TextPosition{};
        default: return true;
    }
}

void MemoEditor::Run(MemoCommand command) {
    ShowBatch();
    const Before before = Now();
    const TextPosition caret = Caret();
    switch (command) {
        case MemoCommand::kUndo: document_.Undo(); break;
        case MemoCommand::kRedo: document_.Redo(); break;
        case MemoCommand::kCopy:
            if (HasSelection()) surface_.SetClipboardText(SelectedText());
            break;
        case MemoCommand::kCut:
            if (HasSelection() && surface_.SetClipboardText(SelectedText())) Erase(caret);
            break;
        case MemoCommand::kPaste: Paste(surface_.ClipboardText()); break;
        case MemoCommand::kDelete:
            if (HasSelection()) Erase(caret);
            break;
        case MemoCommand::kSelectAll: document_.SelectAll(); break;
        case MemoCommand::kNewLine: document_.Type(u"\n"); break;
        case MemoCommand::kEraseBack:
            Erase(caret.column == 0
                      ? caret_.Beside(caret, false, false)
                      : TextPosition{caret.line, PreviousCodePoint(document_.LineText(caret.line), caret.column)});
            break;
        case MemoCommand::kEraseForward: Erase(caret_.Beside(caret, true, false)); break;
        case MemoCommand::kEraseWordBack: Erase(caret_.Beside(caret, false, true)); break;
        case MemoCommand::kEraseWordForward: Erase(caret_.Beside(caret, true, true)); break;
    }
    Settle(before);
}

void MemoEditor::Erase(TextPosition to) { document_.EraseTo(to); }

// Callers show the batch before and settle after. Empty text never reaches the document, so it
// can't replace a selection.
void MemoEditor::Paste(std::u16string_view clipboard_text) {
    const std::u16string text = FoldLineEnds(clipboard_text);
    if (!text.empty()) document_.Paste(text);
}

void MemoEditor::Move(CaretMotion motion, bool select) {
    ShowBatch();
    const Before before = Now();
    caret_.Move(motion, select);
    Settle(before);
}

void MemoEditor::Select(TextPosition anchor, TextPosition caret) {
    ShowBatch();
    const Before before = Now();
    document_.Select(anchor, caret);
    Settle(before);
}

void MemoEditor::Type(std::u16string_view text) {
    if (text.empty()) return;
    ShowBatch();
    const Before before = Now();
    document_.Type(text);
    Settle(before);
}

void MemoEditor::Press(MemoPoint at, std::int64_t time_ms, bool shift, bool double_click) {
    ShowBatch();
    const Before before = Now();
    const TextPosition position = PositionAt(at);
    const MemoHints hints = surface_.Hints();
    const bool third_click = !double_click && double_click_time_ &&
                             time_ms - *double_click_time_ <= hints.double_click_ms &&
                             std::abs(at.x - double_click_at_.x) <= hints.double_click_distance &&
                             std::abs(at.y - double_click_at_.y) <= hints.double_click_distance;
    double_click_time_.reset();
    if (double_click) {
        const auto [from, to] = WordAround(document_.LineText(position.line), position.column);
        document_.Select({position.line, from}, {position.line, to});
        double_click_time_ = time_ms;
        double_click_at_ = at;
    } else if (third_click) {
        const bool last = position.line + 1 == document_.LineCount();
        document_.Select({position.line, 0}, last ? document_.End() : TextPosition{position.line + 1, 0});
    } else {
        document_.MoveCaret(position, shift);
        dragging_ = true;
    }
    Settle(before);
}

void MemoEditor::Drag(MemoPoint at) {
    if (!dragging_) return;
    drag_at_ = at;
    SelectTo(at);
    const bool outside = at.y < 0 || at.y >= surface_.ViewHeight();
    // The timer is touched only when the pointer crosses the top or bottom edge; restarting it on
    // each movement would keep putting off its tick.
    if (outside == autoscrolling_) return;
    autoscrolling_ = outside;
    if (outside)
        surface_.StartTimer(MemoTimer::kAutoscroll, kAutoscrollMilliseconds);
    else
        surface_.StopTimer(MemoTimer::kAutoscroll);
}

void MemoEditor::Release() {
    dragging_ = autoscrolling_ = false;
    surface_.StopTimer(MemoTimer::kAutoscroll);
}

void MemoEditor::Autoscroll() {
    if (!dragging_) return Release();
    // The caret goes to the line under the pointer, beyond the view, which scrolls to it:
    // the farther beyond the edge, the faster.
    SelectTo(drag_at_);
}

// Settle() does the scrolling. With a pitch of 16 and the pointer 40 pixels above the margin, the
// row is -3, so each autoscroll tick moves three lines up until the text begins.
void MemoEditor::SelectTo(MemoPoint at) {
    const Before before = Now();
    document_.MoveCaret(PositionAt(at), true);
    Settle(before);
}

void MemoEditor::PasteAt(MemoPoint at, std::u16string_view text) {
    ShowBatch();
    const Before before = Now();
    // `before` is taken ahead of this move, so observers get one report for the move and the paste
    // together.
    document_.MoveCaret(PositionAt(at), false);
    Paste(text);
    Settle(before);
}

void MemoEditor::ContextMenu(std::optional<MemoPoint> at) {
    ShowBatch();
    if (!at) {
        const MemoRect caret = CaretRect();
        // Without a point the menu opens under the caret; the 1 takes back the extra pixel
        // CaretRect() adds on the left.
        at = MemoPoint{static_cast<double>(caret.left + 1), static_cast<double>(caret.bottom)};
    }
    const std::vector<MemoMenuEntry> entries = MenuEntries();
    if (const std::optional<MemoCommand> chosen = surface_.ChooseFromMenu(entries, *at)) Run(*chosen);
}

}  // namespace velkoran
