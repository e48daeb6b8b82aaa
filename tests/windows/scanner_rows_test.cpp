// velkoran-scan.exe end to end where Windows differs: backslash paths, the system's codes
// and texts in its messages, sharing, text in the ANSI code page, wide arguments.
#include <windows.h>

#include <optional>

#include <gtest/gtest.h>

#include "support/scanner_process.h"
#include "support/temp_tree.h"
#include "system/outgoing_text.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string Sep(62, '*');
const std::string NoDataCp1251 = "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .";

std::string Block(const std::string& version, const std::string& path) { return Sep + "\n" + version + "\n" + path + "\n"; }
std::string LogBlock(const std::string& version, const std::string& path) {
    return Sep + "\r\n" + version + "\r\n" + path + "\r\n";
}

std::wstring Wide(const std::string& utf8) {
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), length);
    return wide;
}

// Another program holding a file open for writing, letting others do anything.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path)
        : handle_(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr)) {}
    ~OtherWriter() { ::CloseHandle(handle_); }

private:
    HANDLE handle_;
};

class ScannerRowsTest : public ::testing::Test {
protected:
    TempTree tree;
    void SetUp() override {
        tree.File("fw/b.bin", M + "2.0\x01");
        tree.File("fw/a.bin", "no marker");
        tree.File("fw/sub/c.bin", M + "V 3\x01");
        tree.File("fw/x.BIN", M + "9\x01");
    }
    ScannerRun Run(const std::vector<std::string>& args) {
        ScannerSetting setting;
        setting.working_folder = tree.Root();
        return RunScanner(args, setting);
    }
};

TEST_F(ScannerRowsTest, WalksWithBackslashesAndLogsTheDesktopsBytes) {
    const std::string no_data = ProgramTextOut(NoDataCp1251);
    for (const std::string start : {"fw", "fw\\"}) {
        const ScannerRun run = Run({"--sort", "--log", "log.txt", "--new-log", start});
        EXPECT_EQ(run.out, Block(no_data, "fw\\a.bin") + Block("2.0", "fw\\b.bin") + Block("V-3", "fw\\sub\\c.bin"));
        EXPECT_EQ(ReadAll(tree.Path("log.txt")),
                  LogBlock(NoDataCp1251, "fw\\a.bin") + LogBlock("2.0", "fw\\b.bin") + LogBlock("V-3", "fw\\sub\\c.bin"));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0) << start;
    }
    const ScannerRun json = Run({"--json", "--sort", "fw\\sub"});
    EXPECT_EQ(json.out, "{\"path\":\"fw\\\\sub\\\\c.bin\",\"version\":\"V-3\",\"found\":true}\n");
}

TEST_F(ScannerRowsTest, FailuresCarryTheSystemsCodesAndTexts) {
    tree.File("log.txt", "earlier\r\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* held;  // a file another program writes to during the run
        std::string err;
        int status;
    } cases[] = {
        {"missing image", {"nope.bin"}, nullptr, "Cannot open file \"nope.bin\". File not found.\n", 1},
        {"missing folder on the way", {"gone\\a.bin"}, nullptr, "Cannot open file \"gone\\a.bin\". Path not found.\n", 1},
        {"image held for writing", {"fw\\b.bin"}, "fw/b.bin", "Cannot open file \"fw\\b.bin\". Sharing violation.\n", 1},
        {"log held by another writer", {"--log", "log.txt", "fw"}, "log.txt", "I/O error 32.\n", 1},
        {"log in a missing folder", {"--log", "gone\\log.txt", "fw"}, nullptr, "Invalid filename.\n", 1},
        {"log naming a folder", {"--log", "fw", "fw"}, nullptr, "File access denied.\n", 1},
        {"no path", {}, nullptr, "velkoran-scan: no PATH given\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<OtherWriter> other;
        if (c.held != nullptr) other.emplace(tree.Path(c.held));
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
