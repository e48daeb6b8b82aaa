#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "platform/failure.h"
#include "platform/io_error.h"
#include "scan/version_text.h"

namespace velkoran {
namespace {

TEST(ErrorReportText, AddsAFullStopOnlyAfterCharactersAbove46) {
    const std::pair<std::string, std::string> cases[] = {
        {"Disk full", "Disk full."},
        {"", ""},
        {"ends.", "ends."},
        {"I/O error 105", "I/O error 105."},
        {"dash-", "dash-"},
        {"quote\"", "quote\""},
        {"slash/", "slash/."},
        {"\xE0", "\xE0."},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorReportText(message), shown) << message;
}

TEST(IoMessage, NamesTheKnownCodesAndNumbersTheRest) {
    const std::pair<int, std::string> cases[] = {
        {2, "File not found"},    {3, "Invalid filename"},        {4, "Too many open files"},
        {5, "File access denied"}, {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {32, "I/O error 32"},     {103, "I/O error 103"},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(IoMessage(code), message);
}

TEST(FileOpenFailure, TrimsTheSystemTextsEnd) {
    EXPECT_EQ(FileOpenFailure("/x", ENOENT).Message(), "Cannot open file \"/x\". No such file or directory");
}

TEST(Cp1251, RoundTripsTheProgramsTexts) {
    EXPECT_EQ(Cp1251ToUtf8(kNoDataText), "данных нет . . . . . . . . . . .");
    EXPECT_EQ(Utf8ToCp1251("данных нет . . . . . . . . . . ."), kNoDataText);
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88"), "Ёё№€");
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << b;
    }
}

}  // namespace
}  // namespace velkoran
