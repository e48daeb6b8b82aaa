/*
 * Drives a memo's document the way a program and a user would and reads back lines, text, caret
 * and selection. Lines enter through Add as the program's, while Type, Paste and EraseTo act at
 * the caret or selection as the user's and can be undone. The expectations lean on the fake codec:
 * an encoded path starts with "path:" and an encoded character outside Latin-1 turns into "?", so
 * a line that was encoded again can be told from one kept as its bytes. The last test works on the
 * line store alone, without a document.
 */
#include "controls/memo_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_codec.h"

namespace velkoran {
namespace {

class MemoDocumentTest : public ::testing::Test {
protected:
    // Must stay above memo, which is constructed from it: members are initialized in the order
    // they are declared.
    FakeCodec codec;
    MemoDocument memo{codec};
    std::vector<MemoDocument::ProgramChange> changes;

    void SetUp() override {
        memo.on_program_change = [this](MemoDocument::ProgramChange change) { changes.push_back(change); };
    }
    void Add(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) memo.Add(line);
    }
    // Goes by Count, not LineCount, so an empty memo gives no lines although it shows one.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < memo.Count(); ++i) lines.push_back(memo[i]);
        return lines;
    }
    // Makes one Type call per UTF-16 unit, as separate key presses would, so that a test can see
    // whether the calls join into one undo step.
    void TypeEach(std::u16string_view text) {
        for (const char16_t c : text) memo.Type(std::u16string(1, c));
    }
};

TEST_F(MemoDocumentTest, LinesReadBackAsTheyWereAddedWhateverTheyShow) {
    memo.Add(std::string("\x98\xE4\xED"));
    memo.Add(PathText{"/fw/caf\xE9.bin"});
    memo.Add(std::string(62, '*'));
    EXPECT_EQ(memo.Count(), 3);
    // The path comes back without "path:" and with its 0xE9 byte, although it shows U+FFFD there:
    // an unchanged line is returned as its stored bytes, not encoded from what it shows.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\x98\xE4\xED", "/fw/caf\xE9.bin", std::string(62, '*')}));
    EXPECT_EQ(memo.Text(), "\x98\xE4\xED\n/fw/caf\xE9.bin\n" + std::string(62, '*') + "\n");
    EXPECT_EQ(memo.LineText(1), u"/fw/caf\uFFFD.bin");
    EXPECT_EQ(memo[3], "");
    EXPECT_EQ(memo[-1], "");
    EXPECT_EQ(changes.size(), 3u);
}

// An empty memo shows one empty line and counts none; the first line added takes its
// place, as an empty added line leaves it empty.
TEST_F(MemoDocumentTest, AnEmptyMemoHasNoLinesUntilOneWithTextIsAdded) {
    EXPECT_EQ(memo.Count(), 0);
    EXPECT_EQ(memo.LineCount(), 1);
    memo.Add("");
    EXPECT_EQ(memo.Count(), 0);
    memo.Add("A");
    // After "A" the same empty line does count, so the memo now has two lines.
    memo.Add("");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"A", ""}));
    memo.Clear();
    EXPECT_EQ(memo.Count(), 0);
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(changes.back(), MemoDocument::ProgramChange::kCleared);
}

TEST_F(MemoDocumentTest, TypingLandsAtTheCaretAndAddedLinesStillFollowTheLastLine) {
    Add({"A", "B"});
    memo.MoveCaret({0, 1}, false);
    TypeEach(u"xy");
    memo.Add("C");
    // Clamped to the end of "C", the last line, at {2, 1}. The typed break then leaves "Cz" and
    // "w" with the caret at {3, 1}, and adding "D" does not move it.
    memo.MoveCaret({99, 99}, false);
    memo.Type(u"z\nw");
    memo.Add("D");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Axy", "B", "Cz", "w", "D"}));
    EXPECT_EQ(memo.Caret(), (TextPosition{3, 1}));
}

// A line the user changed reads back encoded as the kind of line it was; lines made by
// splitting or pasting into it are of its kind.
TEST_F(MemoDocumentTest, AChangedLineReadsBackEncodedAsItsKind) {
    memo.Add(PathText{"/fw/caf\xE9.bin"});
    memo.Add("prog");
    memo.MoveCaret({0, 3}, false);
    memo.Type(u"\u0416");
    memo.MoveCaret({1, 4}, false);
    memo.Paste(u"\u0416\n2");
    // One typed character has the whole path encoded again: U+FFFD, shown for 0xE9, becomes "?" as
    // the typed letter does, and the original byte is gone. "2" has no "path:" because it was
    // split from program text.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"path:/fw?/caf?.bin", "prog?", "2"}));
}

TEST_F(MemoDocumentTest, SelectedTextSpansLinesAndTypingReplacesIt) {
    Add({"first", "second", "third"});
    memo.Select({0, 2}, {2, 3});
    EXPECT_EQ(memo.SelectedText(), u"rst\nsecond\nthi");
    // The same span with its ends swapped reads the same, and typing replaces it just as well:
    // "fi" and "rd" remain around the "X".
    memo.Select({2, 3}, {0, 2});
    EXPECT_EQ(memo.SelectedText(), u"rst\nsecond\nthi");
    memo.Type(u"X");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"fiXrd"}));
    EXPECT_FALSE(memo.HasSelection());
    memo.SelectAll();
    EXPECT_EQ(memo.SelectedText(), u"fiXrd");
    memo.EraseTo({0, 0});
    EXPECT_EQ(memo.Count(), 0);
}

TEST_F(MemoDocumentTest, UndoTakesBackTheUsersChangesAndNeverTheAddedLines) {
    Add({"A", "B"});
    memo.MoveCaret({0, 1}, false);
    TypeEach(u"hello");
    Add({"C", "D"});
    EXPECT_TRUE(memo.Undo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(memo.Caret(), (TextPosition{0, 1}));
    EXPECT_FALSE(memo.Undo());
    // A line added after existing text leaves the undone typing redoable, since its place at {0,
    // 1} has not moved.
    Add({"E"});
    EXPECT_TRUE(memo.Redo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Ahello", "B", "C", "D", "E"}));
    EXPECT_FALSE(memo.Redo());
}

// Each row types or erases from the start of "abcdef" on its own line and counts the
// undo steps that take it all back.
TEST_F(MemoDocumentTest, RunsOfTypingOrErasingAreUndoneAtOnce) {
    struct Case {
        const char* name;
        std::function<void(MemoDocument&)> edit;
        std::vector<std::string> edited;
        int steps;
    };
    const std::vector<Case> cases = {
        {"typed characters",
         [](MemoDocument& m) {
             for (const char16_t* c : {u"x", u"y", u"z"}) m.Type(c);
         },
         {"xyzabcdef"},
         1},
        {"Backspace after Backspace",
         [](MemoDocument& m) {
             m.MoveCaret({0, 4}, false);
             // Reads the caret afresh on each pass, as erasing moves it: columns 4, 3, 2, 1 take
             // out "d", "c" and "b".
             for (int i = 0; i < 3; ++i) m.EraseTo({0, m.Caret().column - 1});
         },
         {"aef"},
         1},
        {"Delete after Delete",
         [](MemoDocument& m) {
             m.MoveCaret({0, 1}, false);
             // The caret stays at column 1 while the text closes up, so the same target takes out
             // "b", "c" and "d".
             for (int i = 0; i < 3; ++i) m.EraseTo({0, 2});
         },
         {"aef"},
         1},
        {"a caret moved away and back",
         [](MemoDocument& m) {
             m.Type(u"x");
             m.MoveCaret({0, 0}, false);
             // The caret is back where typing left it, yet the move alone has ended the run, so
             // "y" is a second step.
             m.MoveCaret({0, 1}, false);
             m.Type(u"y");
         },
         {"xyabcdef"},
         2},
        {"a line break between",
         [](MemoDocument& m) {
             m.Type(u"x");
             m.Type(u"\n");
             m.Type(u"y");
         },
         {"x", "yabcdef"},
         3},
        {"Backspace after typing",
         [](MemoDocument& m) {
             m.Type(u"x");
             m.EraseTo({0, 0});
         },
         {"abcdef"},
         2},
        {"pasted after typed",
         [](MemoDocument& m) {
             m.Type(u"x");
             m.Paste(u"y");
         },
         {"xyabcdef"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing and adding anew leaves the caret at {0, 0}, where the rows that type without
        // moving it expect it.
        memo.Clear();
        memo.Add("abcdef");
        c.edit(memo);
        EXPECT_EQ(Lines(), c.edited);
        int steps = 0;
        while (memo.Undo()) ++steps;
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Lines(), std::vector<std::string>{"abcdef"});
    }
}

// Select All, Delete, then a scan: the deleted lines come back above the scan's, and the
// changes before and after the scan's lines undo and redo in order.
TEST_F(MemoDocumentTest, WhatTheUserEmptiedBeforeTheProgramsLinesCameIsUndoneAboveThem) {
    std::vector<TextChange> told;
    memo.on_edit = [&](const TextChange& change) { told.push_back(change); };
    Add({"A", "B"});
    memo.MoveCaret({1, 1}, false);
    memo.Type(u"b");
    memo.SelectAll();
    memo.EraseTo({});
    Add({"C", "D"});
    memo.MoveCaret({1, 1}, false);
    memo.Type(u"d");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"C", "Dd"}));

    EXPECT_TRUE(memo.Undo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(memo.Undo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"A", "Bb", "C", "D"}));
    EXPECT_EQ(told.back().at, TextPosition{});
    EXPECT_EQ(told.back().removed, u"");
    // The text erased was "A\nBb", without a final break. It returns with one because "C" now
    // holds the first line, and "Bb" would otherwise run into it.
    EXPECT_EQ(told.back().inserted, u"A\nBb\n");
    EXPECT_TRUE(memo.Undo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_FALSE(memo.Undo());

    EXPECT_TRUE(memo.Redo());
    EXPECT_TRUE(memo.Redo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(told.back().removed, u"A\nBb\n");
    EXPECT_EQ(memo.Caret(), TextPosition{});
    EXPECT_TRUE(memo.Redo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"C", "Dd"}));
    EXPECT_EQ(told.back().at, (TextPosition{1, 1}));
    memo.Clear();
    EXPECT_FALSE(memo.CanUndo());
}

// What waited to be redone was typed into the empty line the program's first line took.
TEST_F(MemoDocumentTest, NothingWaitsToBeRedoneOnceTheProgramsLinesFillAnEmptyMemo) {
    memo.Type(u"x");
    memo.Undo();
    Add({"C"});
    // Redoing at {0, 0} would have put "x" into the program's line and made it "xC".
    EXPECT_FALSE(memo.Redo());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"C"}));
}

TEST_F(MemoDocumentTest, PlacesOutsideTheTextAreClampedIntoIt) {
    Add({"abc", "de"});
    memo.MoveCaret({5, 9}, false);
    EXPECT_EQ(memo.Caret(), (TextPosition{1, 2}));
    // The start clamps to {0, 0} and the end to {0, 3}: a column past the line's end stops there
    // and does not run on into the next line.
    memo.Select({-1, -1}, {0, 9});
    EXPECT_EQ(memo.SelectedText(), u"abc");
}

// A line the user replaced over and over leaves its old text behind in the store, which is
// reclaimed by copying the lines kept: they must come through it unchanged.
TEST(LineStoreTest, LinesComeThroughTheStoreReclaimingReplacedText) {
    FakeCodec codec;
    LineStore store(codec);
    const auto kind = [](int i) { return i % 2 ? LineKind::kPath : LineKind::kProgram; };
    for (int i = 0; i < 1000; ++i) store.Append("line " + std::to_string(i), kind(i));
    // A thousand rounds write 2,000,000 characters into one line, while the other lines hold a few
    // bytes each, so nearly all the text written is out of use by the end.
    for (int i = 0; i < 1000; ++i) store.Replace(500, 1, {std::u16string(2000, u'a' + i % 26)}, LineKind::kProgram);
    // Stops the test here on a mismatch, as the loop below reads all 1000 indexes.
    ASSERT_EQ(store.Size(), 1000);
    // The last round has i = 999, and 999 % 26 is 11, so the line is all "l".
    EXPECT_EQ(store.Text(500), std::u16string(2000, u'a' + 999 % 26));
    for (int i = 0; i < 1000; ++i) {
        if (i == 500) continue;
        // Odd lines are paths, so a "path:" in front would show that the store had encoded them
        // again instead of copying their bytes.
        EXPECT_EQ(store.Bytes(i), "line " + std::to_string(i)) << i;
        EXPECT_EQ(store.Kind(i), kind(i)) << i;
    }
}

}  // namespace
}  // namespace velkoran
