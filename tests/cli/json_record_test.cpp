#include "json_record.h"

#include <gtest/gtest.h>

#include "cli_sink.h"
#include "system/failure.h"

namespace velkoran::cli {
namespace {

struct Utf8Case {
    std::string bytes;
    std::string repaired;
};

// U+FFFD, the replacement character, in UTF-8.
const std::string R = "\xEF\xBF\xBD";

TEST(RepairedUtf8Test, EachByteOutsideAWellFormedSequenceBecomesOneReplacement) {
    const Utf8Case cases[] = {
        {"plain/a.bin", "plain/a.bin"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + R + "b"},
        {"\x80\xBF", R + R},  // continuation bytes alone
        {"\xE2\x82", R + R},  // cut short at the end
        {"\xE2\x82"
         "a",
         R + R + "a"},                        // cut short before ASCII
        {"\xC0\xAF", R + R},                  // overlong "/"
        {"\xE0\x80\xAF", R + R + R},          // overlong, three bytes
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\xE9t\xE9", R + "t" + R},           // Latin-1
    };
    for (const Utf8Case& c : cases) {
        bool replaced = false;
        EXPECT_EQ(RepairedUtf8(c.bytes, replaced), c.repaired) << c.bytes;
        EXPECT_EQ(replaced, c.bytes != c.repaired) << c.bytes;
    }
}

TEST(JsonRecordTest, EscapesEveryControlByteOfThePathDeleteIncluded) {
    const std::string version = "1.0";
    const JsonRecord record = JsonRecordOf(
        "fw/a\x7F"
        "b\x01\x1B\n.bin",
        version);
    EXPECT_EQ(record.before + std::string(record.version) + record.after,
              "{\"path\":\"fw/a\\u007fb\\u0001\\u001b\\n.bin\",\"version\":\"1.0\",\"found\":true}\n");
}

TEST(PassedOverTextTest, NamesTheFileOnlyWhereTheMessageDoesNot) {
    EXPECT_EQ(PassedOverText("fw/a\x01.bin", StreamReadFailure()), "fw/a\\x01.bin: Stream read error.");
    EXPECT_EQ(PassedOverText("fw/a.bin", OutOfMemoryFailure()),
              "fw/a.bin: Out of memory while expanding memory stream.");
    // The open failure already carries the path, so no prefix is expected here.
    const Failure open_failure = FileOpenFailure("fw/a.bin", ENOENT);
    EXPECT_EQ(PassedOverText("fw/a.bin", open_failure), ErrorReportText(open_failure.Message()));
}

}  // namespace
}  // namespace velkoran::cli
