// The log through the scanner: paths where it cannot be opened, a device that takes no
// bytes, a log that another program holds, a file-size limit, and a next run that opens it
// normally each time.
#include <gtest/gtest.h>

#include "fault_fixture.h"
#include "scan/version_text.h"

namespace velkoran {
namespace {

using namespace velkoran::fixtures;

class LogFaults : public ::testing::Test {
protected:
    TempTree tree;
    std::string a, b, log;
    void SetUp() override {
        a = tree.File("a.bin", kMarker + "1.0\x01");
        b = tree.File("b.bin", kMarker + "2.0\x01");
        log = tree.Path("log.txt");
    }
    // The run after a failed one: the log opens, takes the block and is closed.
    void ExpectNextRunLogs() {
        const ScannerRun run = RunScannerChild({"--log", log, a});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadAll(log), LogBlock("1.0", a));
    }
};

TEST_F(LogFaults, ALogThatCannotBeOpenedEndsTheRunBeforeAnyImage) {
    const struct {
        std::string log_path;
        std::string message;
    } cases[] = {
        {tree.Path("missing/log.txt"), "Invalid filename.\n"},
        {tree.Folder("a-folder"), "File access denied.\n"},
    };
    for (const auto& c : cases) {
        for (const char* choice : {"--log", "--new-log"}) {
            SCOPED_TRACE(c.log_path + " " + choice);
            std::vector<std::string> args{"--log", c.log_path, a};
            if (std::string(choice) == "--new-log") args.insert(args.begin(), choice);
            const ScannerRun run = RunScannerChild(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, c.message);
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(FileExists(c.log_path));
        }
    }
    ExpectNextRunLogs();
}

TEST_F(LogFaults, ADeviceWithNoSpaceIsDiskFullWhenTheBufferGoesOutAndAtClose) {
    // One block fits the 128-byte buffer, so only the close writes; the second block
    // overflows it while being written.
    ASSERT_LT(LogBlock("1.0", a).size(), TextFile::kBufferSize);
    ASSERT_GT(LogBlock("1.0", a).size() * 2, TextFile::kBufferSize);
    for (const bool new_log : {false, true}) {
        SCOPED_TRACE(new_log ? "new log" : "append");
        std::vector<std::string> args{"--log", "/dev/full"};
        if (new_log) args.push_back("--new-log");

        args.push_back(a);
        ScannerRun run = RunScannerChild(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Disk full.\n");
        EXPECT_EQ(run.out, PrintedBlock("1.0", a));

        args.push_back(b);
        args.push_back(a);
        run = RunScannerChild(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Disk full.\n");
        // The block reaches the output before the log refuses it; nothing after it is read.
        EXPECT_EQ(run.out, PrintedBlock("1.0", a) + PrintedBlock("2.0", b));
    }
    ExpectNextRunLogs();
}

TEST_F(LogFaults, ALogThatAnotherProgramHoldsIsRefusedAndKeptAsItWas) {
    const std::string earlier = LogBlock("0.9", "old.bin");
    tree.File("log.txt", earlier);
    {
        TextFile holder;  // this test is the other program
        holder.Assign(log);
        holder.Append();
        for (const bool new_log : {false, true}) {
            SCOPED_TRACE(new_log ? "new log" : "append");
            std::vector<std::string> args{"--log", log, a};
            if (new_log) args.insert(args.begin(), "--new-log");
            const ScannerRun run = RunScannerChild(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "I/O error 32.\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(ReadAll(log), earlier);
        }
    }
    const ScannerRun run = RunScannerChild({"--log", log, a});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadAll(log), earlier + LogBlock("1.0", a));
}

TEST_F(LogFaults, AFileSizeLimitIsDiskFullAndTheLogKeepsWholeBlocksOnly) {
    std::vector<std::string> blocks;
    for (int i = 10; i < 30; ++i) {
        std::string version = "V";
        version += std::to_string(i);
        blocks.push_back(LogBlock(version, tree.File("fw/" + version + ".bin", kMarker + version + "\x01")));
    }
    const std::string earlier = LogBlock("0.9", "old.bin");
    tree.File("log.txt", earlier);
    // The limit falls inside the fourth block of the run.
    const rlim_t limit = earlier.size() + blocks[0].size() * 7 / 2;
    std::string kept = earlier;
    for (const std::string& block : blocks)
        if (kept.size() + block.size() <= limit) kept += block;

    ScannerSetting setting;
    setting.stdout_path = "/dev/null";  // a file would meet the same limit
    setting.limit = ResourceLimit{RLIMIT_FSIZE, limit};
    ScannerRun run = RunScanner({"--sort", "--log", log, tree.Path("fw")}, setting);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Disk full.\n");
    EXPECT_EQ(ReadAll(log), kept);

    run = RunScannerChild({"--log", log, a});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadAll(log), kept + LogBlock("1.0", a));
}

}  // namespace
}  // namespace velkoran
