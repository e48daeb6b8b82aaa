// The memo's behaviour on every toolkit, over a fake surface: each UTF-16 unit `advance`
// pixels wide, rows 10 pixels high, a view 100 by 54 pixels (five rows), timers that fire
// when the test says so, and a clipboard and menu the test holds.
#include "controls/memo_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "controls/memo_words.h"
#include "fake_codec.h"

namespace velkoran {
namespace {

class FakeSurface : public MemoSurface {
public:
    explicit FakeSurface(const MemoDocument& document) : document_(document) {}

    int Pitch() const override { return 10; }
    int ViewWidth() const override { return 100; }
    int ViewHeight() const override { return height; }
    double XOf(int, int column) const override { return column * advance; }
    int ColumnAt(int line, double x) const override {
        return std::clamp(static_cast<int>(std::lround(x / advance)), 0, document_.LineLength(line));
    }
    double LineWidth(int line) const override { return document_.LineLength(line) * advance; }
    int StepInLine(int line, int column, bool next, bool words) const override {
        return StepInText(document_.LineText(line), column, next, words);
    }
    void LinesChangedFrom(int line) override { changed_from.push_back(line); }
    double CaretWidth() const override { return 1; }
    void SetScrollBars(const MemoScrollBars& set) override {
        bars = set;
        ++bars_set;
    }
    void Repaint() override { ++repaints; }
    void Repaint(MemoRect rect) override { repainted.push_back(rect); }
    void StartTimer(MemoTimer timer, int milliseconds) override { timers[timer] = milliseconds; }
    void StopTimer(MemoTimer timer) override { timers.erase(timer); }
    MemoHints Hints() const override { return hints; }
    std::u16string ClipboardText() const override { return clipboard; }
    bool SetClipboardText(std::u16string_view text) override {
        if (clipboard_refuses) return false;
        clipboard = text;
        return true;
    }
    std::optional<MemoCommand> ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint) override {
        menu.assign(entries.begin(), entries.end());
        return menu_choice;
    }

    double advance = 10;
    int height = 54;
    MemoHints hints{500, 4, 3, 1000};
    MemoScrollBars bars;
    int bars_set = 0;
    int repaints = 0;
    std::vector<MemoRect> repainted;
    std::vector<int> changed_from;
    std::map<MemoTimer, int> timers;
    std::u16string clipboard;
    bool clipboard_refuses = false;
    std::vector<MemoMenuEntry> menu;
    std::optional<MemoCommand> menu_choice;

private:
    const MemoDocument& document_;
};

// Records what a screen reader's bridge would be told.
class RecordingObserver : public MemoObserver {
public:
    void TextInserted(TextPosition from, TextPosition to) override { told.push_back(Name("inserted", from, to)); }
    void TextCleared() override { told.push_back("cleared"); }
    void TextEdited(const TextChange& change) override { told.push_back(Name("edited", change.at, change.at)); }
    void CaretMoved(TextPosition caret) override { told.push_back(Name("caret", caret, caret)); }
    void SelectionChanged() override { told.push_back("selection"); }

    std::vector<std::string> told;

private:
    static std::string Name(const char* what, TextPosition from, TextPosition to) {
        std::string name = std::string(what) + " " + std::to_string(from.line) + ":" + std::to_string(from.column);
        if (to != from) {
            // Not "-" + std::to_string(...): gcc 12 sees an overlap there that is not (-Wrestrict).
            name += '-';
            name += std::to_string(to.line) + ":" + std::to_string(to.column);
        }
        return name;
    }
};

class NoCanvas : public MemoCanvas {
public:
    void DrawLine(int line, MemoPoint, int, int, int caret) override {
        drawn.push_back(line);
        if (caret >= 0) caret_drawn = true;
    }
    std::vector<int> drawn;
    bool caret_drawn = false;
};

class MemoEditorTest : public ::testing::Test {
protected:
    FakeCodec codec;
    MemoDocument memo{codec};
    FakeSurface surface{memo};
    MemoEditor editor{memo, surface};

    void SetUp() override {
        memo.on_program_change = [this](MemoDocument::ProgramChange change) { editor.ProgramChanged(change); };
    }
    void Add(int count, const std::string& text = "line") {
        for (int i = 0; i < count; ++i) memo.Add(text);
    }
    // The middle of the row of `line` in view, at `column`.
    MemoPoint At(int line, int column) const {
        return {MemoEditor::kMargin + column * surface.advance - editor.Left(),
                MemoEditor::kMargin + (line - editor.TopLine()) * 10 + 5.0};
    }
    int LastTop() const { return memo.LineCount() - editor.Rows(); }
};

// The first batch comes soon; while the program goes on adding lines, the batches come
// further apart, until something shows the lines at once (a handler returning, a key).
TEST_F(MemoEditorTest, LinesReachTheScreenInBatchesOnTheBatchTimer) {
    Add(3);
    EXPECT_EQ(surface.timers.at(MemoTimer::kBatch), MemoEditor::kBatchMilliseconds);
    EXPECT_EQ(surface.bars.lines, 1);
    editor.TimerFired(MemoTimer::kBatch);
    EXPECT_EQ(surface.bars.lines, 3);
    EXPECT_FALSE(surface.timers.contains(MemoTimer::kBatch));
    Add(10);
    EXPECT_EQ(surface.timers.at(MemoTimer::kBatch), MemoEditor::kStreamingBatchMilliseconds);
    editor.ShowBatch();
    EXPECT_EQ(surface.bars.lines, 13);
    Add(1);
    EXPECT_EQ(surface.timers.at(MemoTimer::kBatch), MemoEditor::kBatchMilliseconds);
}

// Scrolling to the new end sets the scroll bars once per batch, and a paint that finds no
// wider line does not set them again.
TEST_F(MemoEditorTest, ABatchSetsTheScrollBarsOnceAndOnlyWhenTheyChange) {
    NoCanvas canvas;
    for (int batch = 0; batch < 3; ++batch) {
        const int before = surface.bars_set;
        Add(20);
        editor.ShowBatch();
        EXPECT_EQ(surface.bars_set, before + 1) << batch;
        editor.Paint(canvas);
        editor.Paint(canvas);
        EXPECT_LE(surface.bars_set, before + 2) << batch;
    }
    const int before = surface.bars_set;
    editor.Resized();
    editor.ShowBatch();
    EXPECT_EQ(surface.bars_set, before);
}

// Whatever the batches bring and however wide the lines painted between them, a view that
// showed the end of the text goes on showing it; one scrolled back stays where it was.
TEST_F(MemoEditorTest, AViewAtTheEndFollowsTheBatchesWhateverTheWidestLineDoes) {
    NoCanvas canvas;
    for (int batch = 0; batch < 5; ++batch) {
        Add(100, batch % 2 ? std::string(40 + batch, 'w') : "short");
        // A paint between the lines' arrival and their batch widens the sideways range.
        editor.Paint(canvas);
        editor.ShowBatch();
        EXPECT_EQ(editor.TopLine(), LastTop()) << batch;
        EXPECT_EQ(surface.bars.top_line, LastTop());
        EXPECT_EQ(surface.bars.lines, memo.LineCount());
    }
    surface.height = 104;
    editor.Resized();
    EXPECT_EQ(editor.TopLine(), LastTop());

    editor.ScrollTo(7, 0);
    Add(50);
    editor.ShowBatch();
    EXPECT_EQ(editor.TopLine(), 7);
    editor.ScrollTo(LastTop(), 0);
    Add(50);
    editor.ShowBatch();
    EXPECT_EQ(editor.TopLine(), LastTop());
}

TEST_F(MemoEditorTest, TheWheelAndTheCaretScrollTheView) {
    Add(100, std::string(30, 'w'));
    editor.ShowBatch();
    editor.ScrollTo(0, 0);
    editor.Wheel(-120, false);
    EXPECT_EQ(editor.TopLine(), 3);
    editor.Wheel(240, false);
    EXPECT_EQ(editor.TopLine(), 0);
    editor.Move(CaretMotion::kLineEnd, false);
    EXPECT_EQ(editor.Left(), 300 - (100 - 2 * MemoEditor::kMargin));
    EXPECT_EQ(surface.bars.width, 300 + 2 * MemoEditor::kMargin);
    editor.Move(CaretMotion::kTextEnd, false);
    EXPECT_EQ(editor.TopLine(), LastTop());
}

TEST_F(MemoEditorTest, ClicksPlaceTheCaretAndSelectWordsAndLines) {
    surface.advance = 5;  // no line wider than the view, which so never scrolls sideways
    memo.Add("alpha beta");
    memo.Add("gamma");
    editor.ShowBatch();
    const struct {
        const char* name;
        std::vector<std::pair<std::int64_t, MemoPoint>> presses;  // the last one a double click when marked
        bool double_click_first;
        std::u16string selected;
        TextPosition caret;
    } cases[] = {
        {"a click places the caret", {{0, At(0, 7)}}, false, u"", {0, 7}},
        {"a double click selects the word", {{0, At(0, 7)}}, true, u"beta", {0, 10}},
        {"a third click soon after selects the line", {{0, At(0, 7)}, {300, At(0, 7)}}, true, u"alpha beta\n", {1, 0}},
        {"the last line selects to the end", {{0, At(1, 1)}, {300, At(1, 1)}}, true, u"gamma", {1, 5}},
        {"a third click too late is a click", {{0, At(0, 7)}, {501, At(0, 7)}}, true, u"", {0, 7}},
        {"a third click too far is a click", {{0, At(0, 7)}, {300, At(0, 8)}}, true, u"", {0, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Press(At(1, 0), -10000, false, false);
        editor.Release();
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            editor.Press(c.presses[i].second, c.presses[i].first, false, i == 0 && c.double_click_first);
            editor.Release();
        }
        EXPECT_EQ(memo.SelectedText(), c.selected);
        EXPECT_EQ(memo.Caret(), c.caret);
    }
    editor.Press(At(0, 2), 0, false, false);
    editor.Press(At(1, 3), 2000, true, false);
    EXPECT_EQ(memo.SelectedText(), u"pha beta\ngam");
}

// Held below the view, a drag goes on selecting and scrolling on the timer, faster the
// farther below, and stops with the button.
TEST_F(MemoEditorTest, ADragHeldBeyondTheViewKeepsScrolling) {
    Add(200);
    editor.ShowBatch();
    editor.ScrollTo(0, 0);
    editor.Press(At(0, 1), 0, false, false);
    editor.Drag({20, 60});
    ASSERT_EQ(surface.timers.at(MemoTimer::kAutoscroll), MemoEditor::kAutoscrollMilliseconds);
    for (int tick = 0; tick < 10; ++tick) editor.TimerFired(MemoTimer::kAutoscroll);
    const int slow = memo.Caret().line;
    EXPECT_GE(slow, 15);
    EXPECT_EQ(editor.TopLine(), slow - editor.Rows() + 1);
    editor.Drag({20, 120});
    for (int tick = 0; tick < 10; ++tick) editor.TimerFired(MemoTimer::kAutoscroll);
    EXPECT_GE(memo.Caret().line - slow, 50);
    EXPECT_EQ(memo.Anchor(), (TextPosition{0, 1}));

    editor.Drag({20, -30});
    const int top = editor.TopLine();
    for (int tick = 0; tick < 5; ++tick) editor.TimerFired(MemoTimer::kAutoscroll);
    EXPECT_LT(editor.TopLine(), top - 5);
    editor.Release();
    EXPECT_FALSE(surface.timers.contains(MemoTimer::kAutoscroll));
    editor.Drag({20, 120});
    EXPECT_FALSE(surface.timers.contains(MemoTimer::kAutoscroll));
}

// A blink repaints the caret's pixels alone; at a fractional x the rectangle takes in the
// pixels on both sides that the caret's edges fall into.
TEST_F(MemoEditorTest, TheBlinkRepaintsOnlyTheCaretsPixels) {
    surface.advance = 7.5;
    memo.Add("abc");
    editor.ShowBatch();
    editor.FocusChanged(true);
    editor.Move(CaretMotion::kNextCharacter, false);
    EXPECT_EQ(surface.timers.at(MemoTimer::kBlink), 500);
    const int repaints = surface.repaints;
    editor.TimerFired(MemoTimer::kBlink);
    editor.TimerFired(MemoTimer::kBlink);
    EXPECT_EQ(surface.repaints, repaints);
    ASSERT_EQ(surface.repainted.size(), 2u);
    const MemoRect rect = surface.repainted.front();
    const double x = MemoEditor::kMargin + 7.5;
    EXPECT_LT(rect.left, std::floor(x));
    EXPECT_GT(rect.right, std::ceil(x + 1));
    EXPECT_EQ(rect.top, MemoEditor::kMargin);
    EXPECT_EQ(rect.bottom, MemoEditor::kMargin + 10);

    NoCanvas dark;
    editor.TimerFired(MemoTimer::kBlink);
    editor.Paint(dark);
    EXPECT_FALSE(dark.caret_drawn);
    editor.FocusChanged(false);
    EXPECT_FALSE(surface.timers.contains(MemoTimer::kBlink));
}

// Each entry's flag in the menu's order: undo, redo, cut, copy, paste, delete, select all.
TEST_F(MemoEditorTest, TheContextMenuOffersWhatCanBeDoneAndDoesIt) {
    const auto enabled = [this] {
        std::string flags;
        for (const MemoMenuEntry& entry : editor.MenuEntries()) flags += entry.enabled ? '+' : '-';
        return flags;
    };
    EXPECT_EQ(enabled(), "-------");
    memo.Add("alpha");
    editor.ShowBatch();
    EXPECT_EQ(enabled(), "------+");
    editor.Move(CaretMotion::kLineEnd, true);
    surface.clipboard = u"x";
    EXPECT_EQ(enabled(), "--+++++");

    surface.menu_choice = MemoCommand::kCut;
    editor.ContextMenu(std::nullopt);
    EXPECT_EQ(surface.menu.size(), 7u);
    EXPECT_EQ(surface.clipboard, u"alpha");
    EXPECT_EQ(memo.Count(), 0);
    EXPECT_EQ(enabled(), "+---+--");
    surface.menu_choice = MemoCommand::kUndo;
    editor.ContextMenu(At(0, 0));
    EXPECT_EQ(memo.LineText(0), u"alpha");
    EXPECT_EQ(enabled(), "-+--+-+");
}

// Whatever ends the clipboard's lines, they come in as the memo's lines, and go out
// separated by "\n" for the toolkit to end as its system does.
TEST_F(MemoEditorTest, TheClipboardsLineEndsFoldIntoLines) {
    surface.clipboard = u"a\r\nb\rc\u2028d\u2029e\nf";
    editor.Run(MemoCommand::kPaste);
    EXPECT_EQ(memo.TextBetween({}, memo.End()), u"a\nb\nc\nd\ne\nf");
    editor.Move(CaretMotion::kTextStart, true);
    editor.Run(MemoCommand::kCopy);
    EXPECT_EQ(surface.clipboard, u"a\nb\nc\nd\ne\nf");
    editor.PasteAt(At(0, 1), u"x\r\ny");
    EXPECT_EQ(memo.TextBetween({}, {2, 0}), u"ax\ny\n");
}

// Another program may hold the clipboard open: a cut it could not take erases nothing.
TEST_F(MemoEditorTest, ACutTheClipboardRefusesKeepsTheText) {
    memo.Add("kept");
    editor.ShowBatch();
    editor.Run(MemoCommand::kSelectAll);
    surface.clipboard_refuses = true;
    editor.Run(MemoCommand::kCut);
    EXPECT_EQ(memo.LineText(0), u"kept");
    surface.clipboard_refuses = false;
    editor.Run(MemoCommand::kCut);
    EXPECT_EQ(surface.clipboard, u"kept");
    EXPECT_EQ(memo.LineText(0), u"");
}

TEST_F(MemoEditorTest, EditingKeysEraseByCodePointAndWord) {
    memo.Add("one two");
    editor.ShowBatch();
    editor.Move(CaretMotion::kLineEnd, false);
    editor.Type(u"\U0001F600e\u0301");
    editor.Run(MemoCommand::kEraseBack);
    EXPECT_EQ(memo.LineText(0), u"one two\U0001F600e");
    editor.Run(MemoCommand::kEraseBack);
    editor.Run(MemoCommand::kEraseBack);
    EXPECT_EQ(memo.LineText(0), u"one two");
    editor.Run(MemoCommand::kEraseWordBack);
    EXPECT_EQ(memo.LineText(0), u"one ");
    editor.Run(MemoCommand::kNewLine);
    editor.Move(CaretMotion::kTextStart, false);
    editor.Run(MemoCommand::kEraseWordForward);
    EXPECT_EQ(memo.TextBetween({}, memo.End()), u"\n");
    EXPECT_EQ(surface.changed_from.back(), 0);
}

TEST(MemoWordsTest, ADoubleClickSelectsTheWordAroundOrOneCharacter) {
    const struct {
        std::u16string_view text;
        int column;
        std::pair<int, int> word;
    } cases[] = {
        {u"alpha beta", 2, {0, 5}},
        {u"alpha beta", 5, {0, 5}},
        {u"alpha beta", 6, {6, 10}},
        {u"snake_case.bin", 3, {0, 10}},
        {u"\u0444\u0430\u0439\u043B caf\u00E9", 1, {0, 4}},
        {u"\u0444\u0430\u0439\u043B caf\u00E9", 7, {5, 9}},
        {u"\u7248\u672C 1.0", 0, {0, 2}},
        {u"a, b", 1, {0, 1}},
        {u"a, b", 2, {2, 3}},
        {u"x \U0001F600", 2, {2, 4}},
        {u"", 0, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(WordAround(c.text, c.column), c.word) << c.column;
}

// A bridge for screen readers hears of each batch once, with its range, and of the
// user's edits, caret and selection.
TEST_F(MemoEditorTest, ObserversHearOfBatchesEditsAndTheCaret) {
    RecordingObserver observer;
    editor.AddObserver(observer);
    Add(3, "ab");
    editor.ShowBatch();
    Add(2, "cd");
    editor.TimerFired(MemoTimer::kBatch);
    editor.Move(CaretMotion::kNextCharacter, true);
    editor.Type(u"x");
    memo.Clear();
    memo.Add("e");
    editor.ShowBatch();
    editor.RemoveObserver(observer);
    editor.Move(CaretMotion::kTextEnd, false);
    EXPECT_EQ(observer.told, (std::vector<std::string>{"inserted 0:0-2:2", "inserted 2:2-4:2", "caret 0:1", "selection",
                                                       "edited 0:0", "selection", "cleared", "inserted 0:0-0:1"}));
}

}  // namespace
}  // namespace velkoran
