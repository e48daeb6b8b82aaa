// The caret's motions over a monospaced fake of the memo's widget: the toolkits' memos
// only map keys to these motions and characters to places on screen.
#include "controls/caret_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_codec.h"

namespace velkoran {
namespace {

// Every UTF-16 unit 10 pixels wide; a word is a run without spaces.
class MonospacedLayout : public MemoLayout {
public:
    explicit MonospacedLayout(const MemoDocument& document) : document_(document) {}

    // A single step is not clamped: at column 0 a step left gives -1. A word step right passes the
    // rest of the word and then the spaces, so in "one two" it goes from 0 to 4. A word step left
    // passes spaces first and then the word, so in "four five six" it goes from 7 to 5.
    int StepInLine(int line, int column, bool next, bool words) const override {
        const std::u16string text = document_.LineText(line);
        const int length = static_cast<int>(text.size());
        if (!words) return next ? column + 1 : column - 1;
        if (next) {
            while (column < length && text[column] != u' ') ++column;
            while (column < length && text[column] == u' ') ++column;
            return column;
        }
        while (column > 0 && text[column - 1] == u' ') --column;
        while (column > 0 && text[column - 1] != u' ') --column;
        return column;
    }
    double XOf(int, int column) const override { return column * 10.0; }
    // Rounds to the nearest edge between characters, so x = 34 gives column 3 and x = 35 gives 4,
    // and stops at the line's end.
    int ColumnAt(int line, double x) const override {
        return std::min(static_cast<int>(x / 10 + 0.5), document_.LineLength(line));
    }
    // Sets how far a page motion goes: two lines in the tests below.
    int Rows() const override { return 2; }
    void ScrollRows(int rows) override { scrolled += rows; }

    int scrolled = 0;

private:
    const MemoDocument& document_;
};

class CaretMotionTest : public ::testing::Test {
protected:
    // The order matters: the memo is built on the codec, the layout on the memo, and the mover on
    // both.
    FakeCodec codec;
    MemoDocument memo{codec};
    MonospacedLayout layout{memo};
    CaretMover mover{memo, layout};

    void SetUp() override {
        // The lines are 7, 0, 5 and 13 units long; the expected columns below rest on these
        // lengths.
        for (const char* line : {"one two", "", "three", "four five six"}) memo.Add(std::string(line));
    }
};

TEST_F(CaretMotionTest, EachMotionGoesWhereItsKeySays) {
    using enum CaretMotion;
    const struct {
        const char* name;
        TextPosition from;
        CaretMotion motion;
        TextPosition to;
    } cases[] = {
        {"right at a line's end goes to the next line", {0, 7}, kNextCharacter, {1, 0}},
        {"left at a line's start goes to the end of the one before", {1, 0}, kPreviousCharacter, {0, 7}},
        {"right at the end of the text stays", {3, 13}, kNextCharacter, {3, 13}},
        {"left at the start of the text stays", {0, 0}, kPreviousCharacter, {0, 0}},
        {"a word right", {0, 0}, kNextWord, {0, 4}},
        {"a word left from inside one", {3, 7}, kPreviousWord, {3, 5}},
        {"a word right at a line's end", {2, 5}, kNextWord, {3, 0}},
        {"home", {2, 3}, kLineStart, {2, 0}},
        {"end", {2, 3}, kLineEnd, {2, 5}},
        {"to the text's start", {2, 3}, kTextStart, {0, 0}},
        {"to the text's end", {2, 3}, kTextEnd, {3, 13}},
        {"up from the first line goes to the text's start", {0, 3}, kLineUp, {0, 0}},
        {"down from the last line goes to the text's end", {3, 3}, kLineDown, {3, 13}},
        {"down into a shorter line stops at its end", {0, 7}, kLineDown, {1, 0}},
        {"a page down is as many lines as rows show", {0, 3}, kPageDown, {2, 3}},
        {"a page up into an empty line", {3, 4}, kPageUp, {1, 0}},
        {"a page down past the end goes to the text's end", {2, 1}, kPageDown, {3, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One mover serves all the cases, so placing the caret here must also drop the column kept
        // from the case before. Otherwise the page down from {0, 3}, which follows a move down
        // from column 7, would end at {2, 5}.
        memo.Select(c.from, c.from);
        mover.Move(c.motion, false);
        EXPECT_EQ(memo.Caret(), c.to);
        EXPECT_FALSE(memo.HasSelection());
    }
}

TEST_F(CaretMotionTest, ShiftExtendsTheSelectionAndLeftOrRightAloneCloseIt) {
    memo.Select({0, 1}, {0, 5});
    mover.Move(CaretMotion::kNextCharacter, true);
    EXPECT_EQ(memo.Anchor(), (TextPosition{0, 1}));
    EXPECT_EQ(memo.Caret(), (TextPosition{0, 6}));

    // Whichever way the selection was made, Left closes it at its start and Right at its
    // end, without moving past either.
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "made backwards" : "made forwards");
        const TextPosition start{0, 1}, end{2, 2};
        // The first argument is the anchor and the second the caret, so swapping them makes the
        // same selection backwards.
        memo.Select(backwards ? end : start, backwards ? start : end);
        mover.Move(CaretMotion::kPreviousCharacter, false);
        EXPECT_EQ(memo.Caret(), start);
        EXPECT_FALSE(memo.HasSelection());
        // Selected afresh, because the motion before has closed the selection.
        memo.Select(backwards ? end : start, backwards ? start : end);
        mover.Move(CaretMotion::kNextCharacter, false);
        EXPECT_EQ(memo.Caret(), end);
        EXPECT_FALSE(memo.HasSelection());
    }
    // Other motions without Shift leave the selection from the caret.
    memo.Select({0, 1}, {2, 2});
    mover.Move(CaretMotion::kLineEnd, false);
    EXPECT_EQ(memo.Caret(), (TextPosition{2, 5}));
    EXPECT_FALSE(memo.HasSelection());
}

// A run of Up and Down keeps the caret's place across the row through shorter lines, until
// another motion moves it.
TEST_F(CaretMotionTest, UpAndDownKeepTheColumnThroughShorterLines) {
    memo.Select({0, 6}, {0, 6});
    std::vector<TextPosition> visited;
    for (const CaretMotion motion : {CaretMotion::kLineDown, CaretMotion::kLineDown, CaretMotion::kLineDown,
                                     CaretMotion::kLineUp, CaretMotion::kPreviousCharacter, CaretMotion::kLineDown}) {
        mover.Move(motion, false);
        visited.push_back(memo.Caret());
    }
    EXPECT_EQ(visited, (std::vector<TextPosition>{{1, 0}, {2, 5}, {3, 6}, {2, 5}, {2, 4}, {3, 4}}));
}

TEST_F(CaretMotionTest, PageKeysTurnTheViewWithTheCaret) {
    memo.Select({1, 0}, {1, 0});
    mover.Move(CaretMotion::kPageDown, false);
    EXPECT_EQ(layout.scrolled, 2);
    mover.Move(CaretMotion::kPageUp, true);
    mover.Move(CaretMotion::kPageUp, true);
    // 2 - 2 - 2 = -2: the second page up asks for two full rows although only one line is left
    // above the caret, which stops at the text's start.
    EXPECT_EQ(layout.scrolled, -2);
    EXPECT_EQ(memo.Caret(), (TextPosition{0, 0}));
    EXPECT_EQ(memo.Anchor(), (TextPosition{3, 0}));
}

}  // namespace
}  // namespace velkoran
