// However a scan is cut short from outside (Ctrl-C, a request to end, a reader that goes
// away, a standard output that fails), it ends at once with its log closed on whole blocks.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "support/scanner_process.h"
#include "support/temp_tree.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string Sep(62, '*');

// The number of whole blocks in `text`, whose lines end in `line_end`; -1 when it holds
// anything but whole blocks.
int WholeBlocks(const std::string& text, const std::string& line_end) {
    int lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find(line_end, at);
        if (end == std::string::npos) return -1;
        if (lines % 3 == 0 && text.compare(at, end - at, Sep) != 0) return -1;
        ++lines;
        at = end + line_end.size();
    }
    return lines % 3 == 0 ? lines / 3 : -1;
}

// More blocks than standard output's buffer holds, so that the first of them reach the
// test while the walk still has thousands of images to go.
class CleanEndTest : public ::testing::Test {
protected:
    static constexpr int kImages = 12000;
    TempTree tree;
    void SetUp() override {
        for (int i = 0; i < kImages; ++i)
            tree.File("fw/" + std::to_string(i % 40) + "/image" + std::to_string(i) + ".bin", M + "1.0\x01");
    }
    ScannerRun Run(const ScannerSetting& setting) {
        return RunScanner({"--log", tree.Path("log.txt"), tree.Path("fw")}, setting);
    }
};

TEST_F(CleanEndTest, AStopRequestEndsTheWalkWithWholeBlocksEverywhere) {
    // SIGHUP: the terminal closed or the ssh session dropped; SIGQUIT: Ctrl-\.
    for (const auto& [signal_number, status] :
         {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}, std::pair{SIGQUIT, 131}}) {
        ScannerSetting setting;
        setting.on_output = OutputReaction{signal_number};
        const ScannerRun run = Run(setting);
        EXPECT_EQ(run.status, status);
        EXPECT_EQ(run.err, "");
        const int printed = WholeBlocks(run.out, "\n");
        EXPECT_GT(printed, 0);
        EXPECT_LT(printed, kImages);
        EXPECT_EQ(WholeBlocks(ReadAll(tree.Path("log.txt")), "\r\n"), printed) << signal_number;
        std::remove(tree.Path("log.txt").c_str());
    }
}

TEST_F(CleanEndTest, AReaderThatGoesAwayEndsTheScanQuietly) {
    ScannerSetting setting;
    setting.on_output = OutputReaction{};
    const ScannerRun run = Run(setting);
    EXPECT_EQ(run.status, 141);
    EXPECT_EQ(run.err, "");
    const int logged = WholeBlocks(ReadAll(tree.Path("log.txt")), "\r\n");
    EXPECT_GT(logged, 0);
    EXPECT_LT(logged, kImages);
    // The log was closed: the next run may open it.
    EXPECT_EQ(RunScanner({"--log", tree.Path("log.txt"), tree.Path("fw/0")}).status, 0);
}

TEST(StandardOutputFailure, EndsTheScanAtOnceAndSaysWhyEvenWithKeepGoingOrForHelp) {
    TempTree tree;
    tree.File("fw/a.bin", M + "1.0\x01");
    struct Case {
        std::vector<std::string> args;
        bool stdout_closed;
        std::string err;
    };
    const std::string full = "Cannot write to standard output. No space left on device.\n";
    const std::string closed = "Cannot write to standard output. Bad file descriptor.\n";
    const Case cases[] = {
        {{"--keep-going", "--log", tree.Path("log.txt"), tree.Path("fw"), tree.Path("missing.bin"), tree.Path("fw")},
         false,
         full},
        {{"--keep-going", tree.Path("fw"), tree.Path("missing.bin")}, true, closed},
        {{"--help"}, false, full},
        {{"--version"}, true, closed},
    };
    for (const Case& c : cases) {
        ScannerSetting setting;
        setting.stdout_path = c.stdout_closed ? "" : "/dev/full";
        setting.stdout_closed = c.stdout_closed;
        const ScannerRun run = RunScanner(c.args, setting);
        EXPECT_EQ(run.err, c.err) << c.args[0];
        EXPECT_EQ(run.status, 1) << c.args[0];
    }
    // The scan ended at the image passed over: the second walk of fw never came.
    EXPECT_EQ(WholeBlocks(ReadAll(tree.Path("log.txt")), "\r\n"), 1);
}

TEST(StandardOutputFailure, AClosedStandardOutputNeverLendsItsNumberToTheLog) {
    TempTree tree;
    // More results than standard output's buffer holds, so they are written while the
    // log is still open.
    for (int i = 0; i < 9000; ++i)
        tree.File("fw/an-image-with-a-long-name-that-fills-the-buffer-sooner-" + std::to_string(i) + ".bin",
                  M + "1.0\x01");
    ScannerSetting setting;
    setting.stdout_closed = true;
    const ScannerRun run = RunScanner({"--log", tree.Path("log.txt"), tree.Path("fw")}, setting);
    EXPECT_EQ(run.err, "Cannot write to standard output. Bad file descriptor.\n");
    EXPECT_EQ(run.status, 1);
    // Nothing but the log's own blocks: no results with their plain line ends among them.
    EXPECT_GT(WholeBlocks(ReadAll(tree.Path("log.txt")), "\r\n"), 0);
}

}  // namespace
}  // namespace velkoran::fixtures
