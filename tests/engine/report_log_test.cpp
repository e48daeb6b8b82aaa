/*
 * Runs whole scans over a small temporary tree and compares the log left on disk, byte for byte,
 * with the blocks it should hold. Switch, path and append mode sit in a RecordingScan, which also
 * collects the shown lines, so a test can set what was shown against what was logged. Hooks on its
 * pump change those settings in the middle of a walk, and failures come back as message text.
 */
#include "scan/report_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scan/scan_run.h"
#include "scan/version_text.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"

namespace velkoran {
namespace {

using fixtures::ReadAll;
using fixtures::RecordingScan;
using fixtures::TempTree;

// The length is spelled out because the marker holds zero bytes: without it the string would end
// after \x04.
const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
// Parentheses matter: braces would make a two-character string, ">*", as 62 is the code of '>'.
const std::string Sep(62, '*');

std::string Block(const std::string& version, const std::string& path) {
    return Sep + "\r\n" + version + "\r\n" + path + "\r\n";
}

// An empty result means the run succeeded. The run lives inside the try, so it is already
// destroyed when the message is returned, and callers can check at once what it left behind.
std::string RunFailure(RecordingScan& host, const std::function<void(ScanRun&)>& body) {
    try {
        ScanRun run(host.Context(), host, host.log_file);
        body(run);
        // Skipped when the body throws, so a failed run has only its destructor to close the log.
        run.Finish();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return "";
}

// One host serves every run of a test: its lines add up across runs, while each run opens the log
// anew.
class LogTest : public ::testing::Test {
protected:
    TempTree tree;
    RecordingScan host;
    std::string a, b;
    void SetUp() override {
        a = tree.File("fw/a.bin", M + "1.0\x01");
        b = tree.File("fw/b.bin", "nothing");
        host.log_on = true;
        // Beside fw, not in it, so a walk of fw never meets its own log.
        host.log_path = tree.Path("log.txt");
    }
    void ScanA() {
        EXPECT_EQ(RunFailure(host, [&](ScanRun& run) { run.ScanFile(a); }), "");
    }
};

TEST_F(LogTest, AppendCreatesAMissingLogAndContinuesAnExistingOne) {
    ScanA();
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a));
    EXPECT_EQ(RunFailure(host, [&](ScanRun& run) { run.ScanFile(b); }), "");
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a) + Block(std::string(kNoDataText), b));
    EXPECT_EQ(host.lines, (std::vector<std::string>{Sep, "1.0", a, Sep, std::string(kNoDataText), b}));
}

TEST_F(LogTest, NewLogEmptiesTheFileEvenWhenNothingIsScanned) {
    tree.File("log.txt", "old lines\r\n");
    host.append = false;
    EXPECT_EQ(RunFailure(host, [&](ScanRun& run) { run.ScanTree(tree.Folder("empty")); }), "");
    EXPECT_EQ(ReadAll(host.log_path), "");
    ScanA();
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a));
}

TEST_F(LogTest, SwitchOffWritesNoFile) {
    host.log_on = false;
    ScanA();
    EXPECT_FALSE(FileExists(host.log_path));
    EXPECT_EQ(host.lines.size(), 3u);
}

#ifndef _WIN32
// Links and /dev/full: POSIX only.
// Only images are passed over: a log that takes no more bytes ends the run at the block
// that overflowed its buffer, and the image after it is never reached.
TEST_F(LogTest, ALogWriteFailureEndsTheRunEvenWhereImagesArePassedOver) {
    // Two blocks must outgrow the buffer, or the second scan of the same image would not force a
    // write.
    ASSERT_GT(Block("1.0", a).size() * 2, TextFile::kBufferSize);
    const std::string dangling = tree.Link("fw/c.bin", tree.Path("nowhere"));
    // This device opens normally and refuses every write for lack of space, so the failure shows
    // only when the buffer is flushed.
    host.log_path = "/dev/full";
    host.walk.pass_over_failed_images = true;
    const std::string message = RunFailure(host, [&](ScanRun& run) {
        run.ScanFile(dangling);
        for (int i = 0; i < 3; ++i) run.ScanFile(a);
    });
    EXPECT_EQ(message, "Disk full");
    EXPECT_EQ(host.passed_over.size(), 1u);
    // Two blocks of three lines: the second was shown before its write failed, and the third scan
    // never ran.
    EXPECT_EQ(host.lines.size(), 6u);
}

TEST_F(LogTest, ARunThatFailsClosesItsLogWithEveryLineWritten) {
    const std::string dangling = tree.Link("fw/c.bin", tree.Path("nowhere"));
    const std::string message = RunFailure(host, [&](ScanRun& run) {
        run.ScanFile(a);
        run.ScanFile(dangling);
    });
    EXPECT_EQ(message, "Cannot open file \"" + dangling + "\". No such file or directory");
    EXPECT_FALSE(host.log_file.IsOpen());
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a));
    ScanA();
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a) + Block("1.0", a));
}
#endif

TEST_F(LogTest, SwitchTurnedOnDuringAWalkIsTheNotOpenFailure) {
    host.log_on = false;
    host.on_pump = [&](int) { host.log_on = true; };
    EXPECT_EQ(RunFailure(host, [&](ScanRun& run) { run.ScanTree(tree.Path("fw")); }), "I/O error 105");
    EXPECT_FALSE(std::filesystem::exists(fixtures::NativePath(host.log_path)));
    // No image met after the switch: the close finds a file but no open log.
    tree.File("log.txt");
    RecordingScan late;
    late.log_path = host.log_path;
    late.on_pump = [&](int) { late.log_on = true; };
    EXPECT_EQ(RunFailure(late, [&](ScanRun& run) { run.ScanTree(tree.Folder("empty")); }), "I/O error 103");
    // The first hook left the switch on, so this run opens the log from the start and writes
    // normally.
    ScanA();
    EXPECT_EQ(ReadAll(host.log_path), Block("1.0", a));
}

// The count must not exceed the number of lines, hence the size assertions ahead of the calls.
std::string Joined(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += lines[i] + "\r\n";
    return text;
}

TEST_F(LogTest, SwitchOffOrPathChangedDuringAWalkStillClosesTheLog) {
    host.on_pump = [&](int) {
        // Three lines are one finished block, so the second image is shown but not logged: six
        // lines shown, three in the file.
        if (host.lines.size() == 3) host.log_on = false;
    };
    EXPECT_EQ(RunFailure(host, [&](ScanRun& run) { run.ScanTree(tree.Path("fw")); }), "");
    EXPECT_FALSE(host.log_file.IsOpen());
    ASSERT_EQ(host.lines.size(), 6u);
    EXPECT_EQ(ReadAll(host.log_path), Joined(host.lines, 3));

    RecordingScan moved;
    moved.log_on = true;
    moved.log_path = tree.Path("first.txt");
    moved.on_pump = [&](int) { moved.log_path = tree.Path("second.txt"); };
    EXPECT_EQ(RunFailure(moved,
                         [&](ScanRun& run) {
                             run.ScanFile(a);
                             run.ScanTree(tree.Path("fw"));
                         }),
              "");
    EXPECT_FALSE(moved.log_file.IsOpen());
    ASSERT_EQ(moved.lines.size(), 9u);
    // One file scan and a walk over two images give three blocks, all in the log opened at the
    // start.
    EXPECT_EQ(ReadAll(tree.Path("first.txt")), Joined(moved.lines, 9));
    EXPECT_FALSE(FileExists(tree.Path("second.txt")));
}

#ifndef _WIN32
// Bytes that are no UTF-8: POSIX paths only.
TEST(PathLine, EscapesControlBytesOnly) {
    // A raw CR LF in a name would split the path line and break the three-line block.
    EXPECT_EQ(PathLine("/fw/a\r\nb\x01\x7F.bin"), "/fw/a\\x0D\\x0Ab\\x01\\x7F.bin");
    EXPECT_EQ(PathLine("/fw/\xE0\xFF ok\\x.bin"), "/fw/\xE0\xFF ok\\x.bin");
    EXPECT_EQ(PathLine("\x1F/fw/a.bin\t"), "\\x1F/fw/a.bin\\x09");
}
#endif

}  // namespace
}  // namespace velkoran
