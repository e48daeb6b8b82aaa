// What a memo asks of its toolkit: a surface that measures and draws lines, sets the scroll
// bars, runs timers and reaches the clipboard. Everything else a memo does is MemoEditor's,
// once for every toolkit. Places are in the view's pixels, from the text area's top left.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text_position.h"

namespace velkoran {

struct MemoPoint {
    double x = 0;
    double y = 0;
};

struct MemoRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What the system says of the user's pointer and caret.
struct MemoHints {
    int double_click_ms = 500;
    // How far a third click may land from the double click and still select the line.
    int double_click_distance = 4;
    int wheel_lines = 3;
    // A whole blink, lit and dark; 0 for a caret that does not blink.
    int blink_ms = 1000;
};

struct MemoScrollBars {
    int lines = 1;  // down: lines shown, a page of rows, the top line
    int rows = 1;
    int top_line = 0;
    int width = 0;  // across: the widest line with the margins, a page, the left edge
    int page_width = 0;
    int left = 0;

    friend bool operator==(const MemoScrollBars&, const MemoScrollBars&) = default;
};

enum class MemoTimer { kBatch, kBlink, kAutoscroll };

enum class MemoCommand {
    kUndo,
    kRedo,
    kCut,
    kCopy,
    kPaste,
    kDelete,
    kSelectAll,
    kNewLine,
    kEraseBack,  // one code point, so that an accent typed last goes alone
    kEraseForward,
    kEraseWordBack,
    kEraseWordForward,
};

// One entry of the context menu; `label` in the English that toolkits translate, with "&"
// before the mnemonic, `shortcut` in the portable form ("Ctrl+Z"), empty for none.
struct MemoMenuEntry {
    MemoCommand command;
    const char* label;
    const char* shortcut;
    bool enabled;
    bool separator_before;
};

// Draws one line at a time, while the view paints.
class MemoCanvas {
public:
    // `selected_from` to `selected_to` is drawn selected, the line break too when
    // `selected_to` is past the line's end; a negative `caret` draws no caret.
    virtual void DrawLine(int line, MemoPoint origin, int selected_from, int selected_to, int caret) = 0;

protected:
    ~MemoCanvas() = default;
};

class MemoSurface {
public:
    // One row's height, and the text area's size.
    virtual int Pitch() const = 0;
    virtual int ViewWidth() const = 0;
    virtual int ViewHeight() const = 0;
    // How the toolkit lays out a line; it may keep a line's layout until told it changed.
    virtual double XOf(int line, int column) const = 0;
    virtual int ColumnAt(int line, double x) const = 0;
    virtual double LineWidth(int line) const = 0;
    // The caret's next or previous place in `line`, as CaretMover's layout asks it.
    virtual int StepInLine(int line, int column, bool next, bool words) const = 0;
    // Lines from `line` on are not what they were: their layouts are stale.
    virtual void LinesChangedFrom(int line) = 0;
    // The caret's width; at least one pixel.
    virtual double CaretWidth() const = 0;

    virtual void SetScrollBars(const MemoScrollBars& bars) = 0;
    virtual void Repaint() = 0;
    virtual void Repaint(MemoRect rect) = 0;
    virtual void StartTimer(MemoTimer timer, int milliseconds) = 0;
    virtual void StopTimer(MemoTimer timer) = 0;
    virtual MemoHints Hints() const = 0;

    // The clipboard's text as it is; the memo's text with lines separated by "\n".
    virtual std::u16string ClipboardText() const = 0;
    // False when the clipboard did not take the text (another program kept it open), so
    // that a cut keeps what it could not put there.
    virtual bool SetClipboardText(std::u16string_view text) = 0;
    // The selection, offered where the system keeps one apart from the clipboard.
    virtual void OfferSelection(std::u16string_view /*text*/) {}
    // Shows the context menu at `at` and waits for the user's choice.
    virtual std::optional<MemoCommand> ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint at) = 0;

protected:
    ~MemoSurface() = default;
};

}  // namespace velkoran
