// velkoran-scan.exe end to end where Windows differs: the system's codes and texts in its
// messages, sharing, the ANSI code page and arguments that arrive in UTF-16.
#include <optional>

#include <gtest/gtest.h>

#include "support/scanner_process.h"
#include "support/temp_tree.h"
#include "windows/other_program_handle.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string Sep(62, '*');

std::string Block(const std::string& version, const std::string& path) { return Sep + "\n" + version + "\n" + path + "\n"; }

class ScannerRowsTest : public ::testing::Test {
protected:
    TempTree tree;
    void SetUp() override { tree.File("fw/b.bin", M + "2.0\x01"); }
    ScannerRun Run(const std::vector<std::string>& args) {
        ScannerSetting setting;
        setting.working_folder = tree.Root();
        return RunScanner(args, setting);
    }
};

TEST_F(ScannerRowsTest, FailuresCarryTheSystemsCodesAndTexts) {
    tree.File("log.txt", "earlier\r\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* held;  // a file another program writes to during the run
        std::string err;
        int status;
    } cases[] = {
        {"missing folder on the way", {"gone\\a.bin"}, nullptr, "Cannot open file \"gone\\a.bin\". Path not found.\n", 1},
        {"image held for writing", {"fw\\b.bin"}, "fw/b.bin", "Cannot open file \"fw\\b.bin\". Sharing violation.\n", 1},
        {"log held by another writer", {"--log", "log.txt", "fw"}, "log.txt", "I/O error 32.\n", 1},
        {"log in a missing folder", {"--log", "gone\\log.txt", "fw"}, nullptr, "Invalid filename.\n", 1},
        {"log naming a folder", {"--log", "fw", "fw"}, nullptr, "File access denied.\n", 1},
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

TEST_F(ScannerRowsTest, ANameOutsideTheAnsiCodePageArrivesWholeAndIsShownAsTheConversionGives) {
    const std::string name = "\xE4\xB8\xAD.bin";  // a CJK character no single-byte code page holds
    tree.File(name, M + "1.0\x01");
    const ScannerRun run = Run({name});
    EXPECT_EQ(run.out, Block("1.0", "?.bin"));
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace velkoran::fixtures
