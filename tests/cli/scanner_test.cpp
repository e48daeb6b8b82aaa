#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>
#include <tuple>

#include "support/scanner_process.h"
#include "support/temp_tree.h"
#include "system/outgoing_text.h"
#include "system/path_separator.h"

namespace velkoran::fixtures {
namespace {

// The length is given because the marker holds zero bytes: built from the bare literal, the string
// would stop after the first byte.
const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string Sep(62, '*');
// Has to stay above NoDataOut, which is made from it: constants in one source file are initialised
// in the order they are defined.
const std::string NoDataCp1251 = "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .";
// UTF-8 on POSIX, the ANSI code page on Windows.
const std::string NoDataOut = ProgramTextOut(NoDataCp1251);
const std::string NoDataUtf8 = "данных нет . . . . . . . . . . .";
#ifdef _WIN32
const std::string NoSuchFile = "File not found";
#else
const std::string NoSuchFile = "No such file or directory";
#endif

// A path the walk built: its "/" as the system's separator.
std::string Walked(std::string path) {
    std::replace(path.begin(), path.end(), '/', kPathSeparator);
    return path;
}

std::string Block(const std::string& version, const std::string& path) {
    return Sep + "\n" + version + "\n" + path + "\n";
}
std::string LogBlock(const std::string& version, const std::string& path) {
    return Sep + "\r\n" + version + "\r\n" + path + "\r\n";
}

// Runs inside the tree's root, so that paths stay short and relative.
class ScannerTest : public ::testing::Test {
protected:
    TempTree tree;
    // A walk of fw should report three of these files. skip.txt and C.BIN hold a marker too, so
    // either would show up as version 9 if the walk took names that do not end in a lower-case
    // .bin.
    void SetUp() override {
        tree.File("fw/b.bin", M + "2.0\x01");
        tree.File("fw/a.bin", "no marker");
        // The space comes out as a hyphen, V-3, and the closing \x01 is not part of the version.
        tree.File("fw/sub/c.bin", M + "V 3\x01");
        tree.File("fw/skip.txt", M + "9\x01");
        tree.File("fw/C.BIN", M + "9\x01");
    }
    ScannerRun Run(const std::vector<std::string>& args, ScannerSetting setting = {}) {
        setting.working_folder = tree.Root();
        return RunScanner(args, setting);
    }
    // The blocks stand in sorted order, so a test that compares with them passes --sort.
    std::string FwBlocks() const {
        return Block(NoDataOut, Walked("fw/a.bin")) + Block("2.0", Walked("fw/b.bin")) +
               Block("V-3", Walked("fw/sub/c.bin"));
    }
    std::string FwLogBlocks() const {
        return LogBlock(NoDataCp1251, Walked("fw/a.bin")) + LogBlock("2.0", Walked("fw/b.bin")) +
               LogBlock("V-3", Walked("fw/sub/c.bin"));
    }
};

TEST_F(ScannerTest, WalksAFolderWithOrWithoutItsClosingSeparator) {
    // Both spellings must give fw/a.bin: a separator already there must not be doubled.
    for (const std::string& start : {std::string("fw"), Walked("fw/")}) {
        const ScannerRun run = Run({"--sort", start});
        EXPECT_EQ(run.out, FwBlocks()) << start;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

TEST_F(ScannerTest, ReadsAnyOtherPathAsOneImageAndKeepsItAsGiven) {
    tree.File("notes.txt", M + "1.0\x01");
    const ScannerRun run = Run({"--sort", "./notes.txt", "fw", "fw/../fw/skip.txt"});
    EXPECT_EQ(run.out, Block("1.0", "./notes.txt") + FwBlocks() + Block("9", "fw/../fw/skip.txt"));
    EXPECT_EQ(run.status, 0);
}

#ifndef _WIN32
// A pipe handed over by name, as `cmd | velkoran-scan /dev/stdin` and process substitution
// (`velkoran-scan <(cmd)`, a /dev/fd path) do: read once to its end, larger than the
// pipe's buffer, and both searches run on that one reading.
TEST_F(ScannerTest, APipeNamedAsPathIsReadOnceToItsEnd) {
    ScannerSetting setting;
    setting.stdin_bytes = M + "___\x01" + std::string(300 << 10, 'x') + "STACKEND2.0\xFF";
    for (const std::string path : {"/dev/stdin", "/dev/fd/0"}) {
        const ScannerRun run = Run({path}, setting);
        EXPECT_EQ(run.status, 0) << path;
        EXPECT_EQ(run.err, "") << path;
        EXPECT_EQ(run.out, Block("2.0", path));
    }
}
#endif

#ifndef _WIN32
// Names that are no UTF-8 or hold control bytes: POSIX only.
TEST_F(ScannerTest, JsonGivesOneObjectPerImage) {
    tree.File("odd/a\x01.bin", M + "1\x01");
    tree.File("odd/b\xFF.bin", "");
    const ScannerRun run = Run({"--json", "--sort", "fw", "odd"});
    EXPECT_EQ(run.out, "{\"path\":\"fw/a.bin\",\"version\":\"" + NoDataUtf8 +
                           "\",\"found\":false}\n"
                           "{\"path\":\"fw/b.bin\",\"version\":\"2.0\",\"found\":true}\n"
                           "{\"path\":\"fw/sub/c.bin\",\"version\":\"V-3\",\"found\":true}\n"
                           "{\"path\":\"odd/a\\u0001.bin\",\"version\":\"1\",\"found\":true}\n"
                           "{\"path\":\"odd/b\xEF\xBF\xBD.bin\",\"version\":\"" +
                           NoDataUtf8 + "\",\"found\":false,\"path_hex\":\"6f64642f62ff2e62696e\"}\n");
    EXPECT_EQ(run.status, 0);
}

TEST_F(ScannerTest, LogAppendsInTheDesktopFormatWithRawPathBytes) {
    tree.File("log.txt", "earlier\r\n");
    tree.File("odd/\xFF.bin", M + "7\x01");
    const ScannerRun run = Run({"--log", "log.txt", "--sort", "fw", "odd"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), "earlier\r\n" + FwLogBlocks() + LogBlock("7", "odd/\xFF.bin"));
}
#endif

TEST_F(ScannerTest, NewLogEmptiesTheFileOnceForAllPaths) {
    tree.File("log.txt", "earlier\r\n");
    const ScannerRun run = Run({"--log", "log.txt", "--new-log", "--sort", "fw", "fw/b.bin"});
    EXPECT_EQ(run.status, 0);
    // Emptying the log again for the second path would leave only the last block. That path keeps
    // its "/" on Windows too, as it was given and not built by the walk.
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), FwLogBlocks() + LogBlock("2.0", "fw/b.bin"));

    tree.Folder("empty");
    // The log still holds the blocks of the run above, so this shows it is emptied even when there
    // is no image to write.
    EXPECT_EQ(Run({"--log", "log.txt", "--new-log", "empty"}).status, 0);
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), "");
    EXPECT_EQ(Run({"--log", "created.txt", "empty"}).status, 0);
    EXPECT_EQ(ReadAll(tree.Path("created.txt")), "");
}

TEST_F(ScannerTest, AFailureEndsTheScanAndKeepsWhatWasWritten) {
    tree.File("later.bin", M + "8\x01");
    const ScannerRun run = Run({"--sort", "--log", "log.txt", "fw", "missing.bin", "later.bin"});
    // The log comes in addition to stdout, so both hold the blocks of fw. later.bin is a readable
    // image, and its version 8 appearing in neither shows that the scan ended at the missing file.
    EXPECT_EQ(run.out, FwBlocks());
    EXPECT_EQ(run.err, "Cannot open file \"missing.bin\". " + NoSuchFile + ".\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), FwLogBlocks());
}

#ifndef _WIN32
// Links: POSIX only.
TEST_F(ScannerTest, KeepGoingPassesOverUnreadableImagesAndExitsOne) {
    tree.Link("fw/dangling.bin", "nowhere");
    const ScannerRun run = Run({"--sort", "--keep-going", "--stats", "missing.bin", "fw"});
    EXPECT_EQ(run.out, FwBlocks());
    // Files that could not be opened count under failed and not under images. The bytes are 9 for
    // a.bin and 11 each for b.bin and c.bin, marker included: 31.
    const std::string expected_err =
        "Cannot open file \"missing.bin\". No such file or directory.\n"
        "Cannot open file \"fw/dangling.bin\". No such file or directory.\n"
        "images=3 version=2 no-data=1 failed=2 bytes=31 seconds=[0-9]+\\.[0-9]{3}\n";
    EXPECT_TRUE(std::regex_match(run.err, std::regex(expected_err))) << run.err;
    EXPECT_EQ(run.status, 1);
}
#endif

TEST_F(ScannerTest, StatsWithoutKeepGoingLeaveOutFailed) {
    const ScannerRun run = Run({"--stats", "fw"});
    EXPECT_TRUE(std::regex_match(run.err, std::regex("images=3 version=2 no-data=1 bytes=31 seconds=[0-9.]+\n")))
        << run.err;
    EXPECT_EQ(run.status, 0);
}

#ifndef _WIN32
// /dev/full, pseudo-terminals and links: POSIX only.
TEST_F(ScannerTest, AStdoutThatTakesNothingEndsTheScan) {
    ScannerSetting setting;
    // Writes to /dev/full fail for lack of space, which gives the error below without filling a
    // disk.
    setting.stdout_path = "/dev/full";
    const ScannerRun run = Run({"fw"}, setting);
    EXPECT_EQ(run.err, "Cannot write to standard output. No space left on device.\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ScannerTest, ProgressAppearsOnlyOnATerminalAndIsTakenAwayAgain) {
    ScannerSetting setting;
    setting.stderr_on_terminal = true;
    // Carriage return, then the terminal sequence that erases to the line's end. It has to come
    // before an error message too, or progress text would be left around it.
    const std::string clear = "\r\x1b[K";
    tree.Folder("empty");
    EXPECT_EQ(Run({"empty"}, setting).err, clear + "0 images, 0 B, empty/" + clear);

    // The terminal turns the message's newline into CR LF.
    const std::string message = "Cannot open file \"missing.bin\". No such file or directory.\r\n";
    const ScannerRun failing = Run({"fw", "missing.bin"}, setting);
    // Only the end is compared, so the progress drawn earlier is left open. This check must be
    // fatal: with a shorter text the subtraction below would wrap round and substr would throw.
    ASSERT_GE(failing.err.size(), message.size() + clear.size());
    EXPECT_EQ(failing.err.substr(failing.err.size() - message.size() - clear.size()), clear + message);
    EXPECT_EQ(failing.status, 1);
}

TEST(ScannerReadAheadTest, PrintsLogsAndReportsWhatTheScannerReadingAloneDoes) {
    TempTree tree;
    for (int folder = 0; folder < 6; ++folder)
        for (int i = 0; i < 150; ++i)
            tree.File("fw/" + std::to_string(folder) + "/image" + std::to_string(i) + ".bin",
                      i % 3 == 0 ? "no marker" : M + "V" + std::to_string(folder * 1000 + i) + "\x01");
    tree.File("fw/3/large.bin", std::string(400 << 10, 'x') + M + "LARGE\x01");
    tree.Link("fw/4/image75-gone.bin", "nowhere");
    // Readings of files changed within the file system clock's last ticks are never used.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const auto scan = [&](bool read_ahead) {
        std::vector<std::string> args = {"--keep-going",       "--stats",   "--log",
                                         tree.Path("log.txt"), "--new-log", tree.Path("fw")};
        if (!read_ahead) args.insert(args.begin(), "--no-read-ahead");
        ScannerRun run = RunScanner(args);
        run.err = std::regex_replace(run.err, std::regex("seconds=[0-9.]+"), "seconds=");
        return std::tuple{run.status, run.out, run.err, ReadAll(tree.Path("log.txt"))};
    };
    const auto alone = scan(false);
    EXPECT_EQ(std::get<0>(alone), 1);
    EXPECT_NE(std::get<2>(alone).find("image75-gone.bin"), std::string::npos);
    EXPECT_EQ(scan(true), alone);
}
#endif

TEST(ScannerCommandLineTest, UsageErrorsExitTwoWithTheShortUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "no PATH given"},
        {{"--json", "--sort"}, "no PATH given"},
        {{"--new-log", "fw"}, "option '--new-log' needs '--log FILE'"},
        {{"fw", "--log"}, "option '--log' needs a FILE"},
        {{"--bogus", "fw"}, "unknown option '--bogus'"},
        {{"--json=yes", "fw"}, "option '--json' takes no value"},
        {{"-j", "fw"}, "unknown option '-j'"},
    };
    for (const Case& c : cases) {
        const ScannerRun run = RunScanner(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        // With position 0, rfind can match only at the start, so the rest of the usage text is
        // left open.
        EXPECT_EQ(run.err.rfind("velkoran-scan: " + c.message + "\nUsage: velkoran-scan [--log FILE", 0), 0u)
            << run.err;
    }
}

TEST(ScannerCommandLineTest, HelpAndVersionGoToStdout) {
    const ScannerRun version = RunScanner({"--version"});
    EXPECT_EQ(version.out, "velkoran-scan 1.1\n");
    EXPECT_EQ(version.status, 0);
    // Help wins over the unknown option after it, which would otherwise exit with 2.
    const ScannerRun help = RunScanner({"--help", "--bogus"});
    EXPECT_EQ(help.out.rfind("Usage: velkoran-scan [--log FILE [--new-log]]", 0), 0u);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.status, 0);
}

}  // namespace
}  // namespace velkoran::fixtures
