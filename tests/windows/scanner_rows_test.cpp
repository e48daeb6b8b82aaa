// velkoran-scan.exe end to end where Windows differs: the system's codes and texts in its
// messages, sharing, the ANSI code page and arguments that arrive in UTF-16.
#include <optional>

#include <gtest/gtest.h>

#include "support/scanner_process.h"
#include "support/temp_tree.h"
#include "windows/exact_names.h"
#include "windows/other_program_handle.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string Sep(62, '*');

std::string Block(const std::string& version, const std::string& path, const std::string& end = "\r\n") {
    return Sep + end + version + end + path + end;
}

class ScannerRowsTest : public ::testing::Test {
protected:
    TempTree tree;
    void SetUp() override { tree.File("fw/b.bin", M + "2.0\x01"); }
    ScannerRun Run(const std::vector<std::string>& args) {
        ScannerSetting setting;
        setting.working_folder = tree.Root();
        setting.lines_as_written = true;
        return RunScanner(args, setting);
    }
};

// Messages go out in UTF-8 with CR LF, whatever the code page.
TEST_F(ScannerRowsTest, FailuresCarryTheSystemsCodesAndTexts) {
    tree.File("log.txt", "earlier\r\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* held;  // a file another program writes to during the run
        std::string err;
        int status;
    } cases[] = {
        {"missing folder on the way",
         {"gone\\a.bin"},
         nullptr,
         "Cannot open file \"gone\\a.bin\". Path not found.\r\n",
         1},
        {"name outside ASCII",
         {"caf\xC3\xA9\\a.bin"},
         nullptr,
         "Cannot open file \"caf\xC3\xA9\\a.bin\". Path not found.\r\n",
         1},
        {"image held for writing",
         {"fw\\b.bin"},
         "fw/b.bin",
         "Cannot open file \"fw\\b.bin\". Sharing violation.\r\n",
         1},
        {"log held by another writer", {"--log", "log.txt", "fw"}, "log.txt", "I/O error 32.\r\n", 1},
        {"log in a missing folder", {"--log", "gone\\log.txt", "fw"}, nullptr, "Invalid filename.\r\n", 1},
        {"log naming a folder", {"--log", "fw", "fw"}, nullptr, "File access denied.\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<OtherProgramHandle> other;
        if (c.held != nullptr) other.emplace(tree.Path(c.held), GENERIC_WRITE);
        const ScannerRun run = Run(c.args);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(run.status, c.status);
    }
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), "earlier\r\n");
}

// Redirected output is UTF-8 with CR LF whatever the code page, every name whole, JSON
// lines too; the log keeps its bytes: the ANSI code page, "?" for a letter it lacks, the
// no-data text in Windows-1251.
TEST_F(ScannerRowsTest, CodePageLeavesRedirectedOutputWholeAndTheLogInItsBytes) {
    const UINT code_page = ::GetACP();
    if (code_page != 1252 && code_page != 1251) GTEST_SKIP() << "rows for code pages 1252 and 1251 only";
    const std::string unicode =
        "\xC3\x9Cn\xC3\xAF"
        "c\xC3\xB6"
        "d\xC3\xA9.bin";
    const std::string cjk = "\xE4\xB8\xAD.bin";  // no single-byte code page holds it
    tree.File(unicode, M + "1.0\x01");
    tree.File(cjk, "none");
    const ScannerRun run = Run({"--log", "log.txt", unicode, cjk});
    const std::string no_data_utf8 =
        "\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD1\x85 \xD0\xBD\xD0\xB5\xD1\x82 . . . . . . . . . . .";
    const std::string no_data_1251 = "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .";
    EXPECT_EQ(run.out, Block("1.0", unicode) + Block(no_data_utf8, cjk));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    const std::string unicode_ansi = code_page == 1252 ? "\xDCn\xEF"
                                                         "c\xF6"
                                                         "d\xE9.bin"
                                                       : "?n?c?d?.bin";
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), Block("1.0", unicode_ansi) + Block(no_data_1251, "?.bin"));
    EXPECT_EQ(Run({"--json", unicode}).out, "{\"path\":\"" + unicode + "\",\"version\":\"1.0\",\"found\":true}\r\n");
}

// A drive letter alone is that drive's current folder, as "dir t:" takes it; a name with
// a trailing space is the file of that name, not the one without it.
TEST_F(ScannerRowsTest, ABareDriveIsItsCurrentFolderAndANameIsTakenAsItIs) {
    ExactNames exact;
    ASSERT_TRUE(exact.File(tree.Path("fw\\b.bin "), M + "SPACE\x01"));
    const std::string drive = tree.Root().substr(0, 2);
    const ScannerRun run = Run({"--sort", drive, "fw\\b.bin "});
    EXPECT_EQ(run.out, Block("2.0", tree.Path("fw\\b.bin")) + Block("SPACE", "fw\\b.bin "));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace velkoran::fixtures
