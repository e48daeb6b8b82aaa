#include "controls/memo_text_offsets.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_codec.h"

namespace velkoran {
namespace {

// "ab cd\n\nx_1, y" as three lines.
class MemoTextOffsetsTest : public ::testing::Test {
protected:
    FakeCodec codec;
    MemoDocument memo{codec};
    MemoTextOffsets offsets{memo};

    void SetUp() override {
        for (const char* line : {"ab cd", "", "x_1, y"}) memo.Add(std::string(line));
    }
    // The text the span covers, as the lines joined by "\n" read it.
    std::u16string Covered(TextSpan span) const {
        return memo.TextBetween(offsets.PositionOf(span.from), offsets.PositionOf(span.to));
    }
};

TEST_F(MemoTextOffsetsTest, OffsetsCountEveryLineBreakAsOneAndGoBothWays) {
    const std::u16string joined = memo.TextBetween({}, memo.End());
    ASSERT_EQ(offsets.Length(), static_cast<int>(joined.size()));
    // Every offset maps to a place and back, and the text up to it is the joined text's.
    for (int offset = 0; offset <= offsets.Length(); ++offset) {
        const TextPosition at = offsets.PositionOf(offset);
        EXPECT_EQ(offsets.OffsetOf(at), offset);
        EXPECT_EQ(memo.TextBetween({}, at), joined.substr(0, offset)) << offset;
    }
    EXPECT_EQ(offsets.PositionOf(-5), (TextPosition{0, 0}));
    EXPECT_EQ(offsets.PositionOf(1000), memo.End());
}

TEST_F(MemoTextOffsetsTest, WordsAndLinesAroundAnOffset) {
    struct Case {
        int offset;
        std::u16string character;
        std::u16string word;
        std::u16string line;
    };
    const Case cases[] = {
        {0, u"a", u"ab", u"ab cd\n"}, {2, u" ", u" ", u"ab cd\n"},
        {4, u"d", u"cd", u"ab cd\n"}, {5, u"\n", u"\n", u"ab cd\n"},  // at a line's end: its line break
        {6, u"\n", u"\n", u"\n"},                                     // an empty line
        {7, u"x", u"x_1", u"x_1, y"},                                 // "_" joins a word
        {10, u",", u", ", u"x_1, y"},                                 // a run of punctuation and spaces
        {12, u"y", u"y", u"x_1, y"},  {13, u"", u"", u""},            // the very end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Covered(offsets.CharacterAround(c.offset)), c.character) << c.offset;
        EXPECT_EQ(Covered(offsets.WordAround(c.offset)), c.word) << c.offset;
        EXPECT_EQ(Covered(offsets.LineAround(c.offset)), c.line) << c.offset;
    }
}

TEST_F(MemoTextOffsetsTest, LettersOfEveryScriptMakeWords) {
    memo.Clear();
    offsets.TextCleared();
    memo.Add(std::string("\xE9t\xE9 ok"));  // "été" in Latin-1
    EXPECT_EQ(offsets.WordAround(1), (TextSpan{0, 3}));
}

// The offsets counted before a change are kept only where the change leaves them.
TEST_F(MemoTextOffsetsTest, AppendedLinesKeepTheCountAndForgettingAnEditRecountsAfterIt) {
    EXPECT_EQ(offsets.OffsetOf({2, 0}), 7);
    memo.Add(std::string("tail"));
    EXPECT_EQ(offsets.OffsetOf({3, 1}), 15);

    // Edits before, inside and across counted lines, each checked against a count afresh.
    struct Edit {
        TextPosition from, to;
        std::u16string text;
    };
    const Edit edits[] = {
        {{0, 5}, {0, 5}, u"\nnew"},         // "ab cd", "new", "", "x_1, y", "tail"
        {{1, 1}, {3, 2}, u"Z"},             // "ab cd", "nZ1, y", "tail"
        {{0, 0}, {0, 2}, u"long\n\nline"},  // "long", "", "line cd", "nZ1, y", "tail"
        {{2, 7}, {3, 0}, u""},              // "long", "", "line cdnZ1, y", "tail"
    };
    for (const Edit& edit : edits) {
        memo.Select(edit.from, edit.to);
        TextChange change{edit.from, memo.SelectedText(), edit.text};
        memo.Paste(edit.text);
        offsets.TextEdited(change);
        const MemoTextOffsets afresh(memo);
        for (int line = 0; line < memo.LineCount(); ++line)
            EXPECT_EQ(offsets.OffsetOf({line, 0}), afresh.OffsetOf({line, 0})) << line;
        EXPECT_EQ(offsets.Length(), afresh.Length());
    }

    memo.Clear();
    memo.Add(std::string("0123456789"));
    memo.Add(std::string("z"));
    offsets.TextCleared();
    EXPECT_EQ(offsets.OffsetOf({1, 0}), 11);
    EXPECT_EQ(offsets.Length(), 12);
}

}  // namespace
}  // namespace velkoran
