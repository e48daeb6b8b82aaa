// The log failing under the main window: paths where it cannot be opened, a log that takes
// no bytes, and the log switch and path changed by the user in the middle of a walk. Each
// time: what the user is shown, what reached the file, and a next run that works.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "controls_testing/user.h"
#include "fault_session.h"
#include "system/text_file.h"
#include "ui/search.h"
#ifdef _WIN32
#include "windows/other_program_handle.h"
#endif

namespace velkoran::fixtures {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FillFw(const FaultSession& s, int images) {
    for (int i = 0; i < images; ++i)
        s.Tree().File("fw/" + std::string(1, static_cast<char>('a' + i)) + ".bin", Image("V1"));
    return ListedImages(s.Fw());
}

struct UnusableLog {
    const char* name;
    std::string log;  // below the scratch tree, unless absolute
    int images;
    std::string report;
    int blocks_shown;
};

// What keeps the log busy for a row, from before SCAN is pressed until it is released.
using HoldLog = std::function<std::shared_ptr<void>(const FaultSession&, const std::string& log)>;

// Each row with either log choice: the run ends with `report` after `blocks_shown` blocks,
// a log file already there keeps its bytes, and with the log back at a usable path the
// next run completes.
void ExpectRunEndedByTheLog(const UnusableLog& row, const HoldLog& hold = {}) {
    for (const bool new_log : {false, true}) {
        SCOPED_TRACE(std::string(row.name) + (new_log ? ", new log" : ", append"));
        FaultSession s;
        const std::vector<std::string> listed = FillFw(s, row.images);
        ASSERT_LT(LogBlocks({listed[0]}, "V1").size(), TextFile::kBufferSize);
        ASSERT_GT(LogBlocks({listed[0], listed[0]}, "V1").size(), TextFile::kBufferSize);
        const std::string log = row.log.starts_with("/") ? row.log : s.Tree().Path(row.log);
        s.ChooseLog(log);
        if (new_log) seam::Click(*Form1->RadioButton2);
        const std::shared_ptr<void> held = hold ? hold(s, log) : nullptr;
        const bool log_was_a_file = fs::is_regular_file(NativePath(log));
        const std::string log_before = log_was_a_file ? ReadAll(log) : "";

        const std::vector<std::string> shown(listed.begin(), listed.begin() + row.blocks_shown);
        EXPECT_EQ(PressScan(s.Answers()), FailedRun(row.report));
        EXPECT_EQ(Shown(*Form1->Memo1), MemoBlocks(shown, "V1"));
        if (log_was_a_file) {
            EXPECT_EQ(ReadAll(log), log_before);
        }
        EXPECT_FALSE(fs::exists(NativePath(s.Fw("missing"))));
        EXPECT_TRUE(fs::is_directory(NativePath(s.Fw())));

        s.ChooseLog(s.Log());
        EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
        EXPECT_EQ(Shown(*Form1->Memo1), MemoBlocks(shown, "V1") + MemoBlocks(listed, "V1"));
        EXPECT_EQ(ReadAll(s.Log()), LogBlocks(listed, "V1"));
    }
}

TEST(WindowLogFaults, UnopenableLogEndsTheRun) {
    ExpectRunEndedByTheLog({"in a missing folder", "fw/missing/log.txt", 2, "Invalid filename.", 0});
    ExpectRunEndedByTheLog({"a folder", "fw", 2, "File access denied.", 0});
}

#ifndef _WIN32
// A device that takes no bytes is POSIX's.
TEST(WindowLogFaults, FullDeviceEndsTheRun) {
    // One block fits the 128-byte buffer, so only the close writes; the second block
    // overflows it while being written, and the third image is never reached.
    ExpectRunEndedByTheLog({"/dev/full, at close", "/dev/full", 1, "Disk full.", 1});
    ExpectRunEndedByTheLog({"/dev/full, buffer full", "/dev/full", 3, "Disk full.", 2});
}
#else
// A log another program writes admits no second writer.
TEST(WindowLogFaults, LogAnotherProgramWritesEndsTheRun) {
    ExpectRunEndedByTheLog({"held by another program", "fw/held.txt", 2, "I/O error 32.", 0},
                           [](const FaultSession& s, const std::string& log) {
                               s.Tree().File("fw/held.txt", "earlier\r\n");
                               auto writer = std::make_shared<OtherProgramHandle>(log, GENERIC_WRITE);
                               EXPECT_TRUE(writer->Holds());
                               return std::shared_ptr<void>(writer);
                           });
}
#endif

// The open log keeps taking blocks while the switch stays on, whatever the path says.
TEST(WindowLogFaults, LogMovedOrSwitchedOffMidWalkKeepsEveryLineWritten) {
    const struct {
        const char* name;
        bool move_log;
        bool switch_off;
    } cases[] = {{"path changed", true, false}, {"switch turned off", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultSession s;
        const std::vector<std::string> listed = FillFw(s, 4);
        const std::string moved = s.Tree().Path("moved.txt");
        s.WhenMemoHas(3, [&] {
            if (c.move_log) s.ChooseLog(moved);
            if (c.switch_off) seam::Click(*Form1->CheckBox1);
        });
        EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
        EXPECT_EQ(Shown(*Form1->Memo1), MemoBlocks(listed, "V1"));
        const std::string first_log = LogBlocks(c.switch_off ? std::vector<std::string>{listed[0]} : listed, "V1");
        EXPECT_EQ(ReadAll(s.Log()), first_log);
        EXPECT_FALSE(fs::exists(NativePath(moved)));

        // The next run opens the log where the path now points.
        if (c.switch_off) seam::Click(*Form1->CheckBox1);
        EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
        EXPECT_EQ(ReadAll(c.move_log ? moved : s.Log()), (c.move_log ? "" : first_log) + LogBlocks(listed, "V1"));
    }
}

}  // namespace

}  // namespace velkoran::fixtures
