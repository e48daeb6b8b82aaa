// Images that cannot be read, met by a walk in the main window: the error report the user
// sees, the blocks kept in the memo and the log, and a next run that works.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fault_session.h"
#include "system_testing/whole_file_reads.h"
#include "ui/search.h"
#ifdef _WIN32
#include "windows/other_program_handle.h"
#endif

namespace velkoran::fixtures {

namespace {

namespace fs = std::filesystem;

// Four readable images in "fw" and a fifth made by `make`, listed amid them.
std::string FillFw(const FaultSession& s, const std::function<void(const std::string&)>& make) {
    for (const char* name : {"a.bin", "b.bin", "c.bin", "d.bin"}) s.Tree().File(std::string("fw/") + name, Image("V1"));
    return PlaceAmidImages(s.Fw(), "bad", make);
}

// The run ended at `bad` with `report`; once `repair` has run, the next run reads them all.
void ExpectRunEndedAt(FaultSession& s, const std::string& bad, const std::string& report,
                      const std::function<void()>& repair) {
    const std::vector<std::string> before = ImagesBefore(ListedImages(s.Fw()), bad);
    EXPECT_EQ(PressScan(s.Answers()), FailedRun(report));
    EXPECT_EQ(Shown(*Form1->Memo1), MemoBlocks(before, "V1"));
    EXPECT_EQ(ReadAll(s.Log()), LogBlocks(before, "V1"));

    repair();
    const std::vector<std::string> all = ListedImages(s.Fw());
    EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
    EXPECT_EQ(Shown(*Form1->Memo1), MemoBlocks(before, "V1") + MemoBlocks(all, "V1"));
    EXPECT_EQ(ReadAll(s.Log()), LogBlocks(before, "V1") + LogBlocks(all, "V1"));
}

TEST(WindowImageFaults, ShortReadEndsTheRun) {
    FaultSession s;
    const std::string longer = Image("V1") + std::string(100, '_');
    const std::string bad = FillFw(
        s, [&](const std::string& path) { s.Tree().File("fw/" + NativePath(path).filename().string(), longer); });
    LimitWholeFileReadsForTesting(static_cast<std::int64_t>(Image("V1").size()) + 16);
    ExpectRunEndedAt(s, bad, "Stream read error.", [] { LimitWholeFileReadsForTesting(std::nullopt); });
}

#ifndef _WIN32
// Links need privileges on Windows.
TEST(WindowImageFaults, UnopenableLinkEndsTheRun) {
    const struct {
        const char* target;  // empty: the link's own name
        const char* reason;
    } cases[] = {{"nowhere", "No such file or directory"}, {"", "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        FaultSession s;
        const std::string bad = FillFw(s, [&c](const std::string& path) {
            fs::create_symlink(*c.target ? fs::path(c.target) : fs::path(path).filename(), path);
        });
        ExpectRunEndedAt(s, bad, "Cannot open file \"" + bad + "\". " + c.reason + ".", [&bad] { fs::remove(bad); });
    }
}
#else
TEST(WindowImageFaults, ImageAnotherProgramWritesEndsTheRun) {
    FaultSession s;
    std::optional<OtherProgramHandle> writer;
    const std::string bad = FillFw(
        s, [&s](const std::string& path) { s.Tree().File("fw/" + NativePath(path).filename().string(), Image("V1")); });
    writer.emplace(bad, GENERIC_WRITE);
    ASSERT_TRUE(writer->Holds());
    ExpectRunEndedAt(s, bad, "Cannot open file \"" + bad + "\". Sharing violation.", [&writer] { writer.reset(); });
}
#endif

}  // namespace

}  // namespace velkoran::fixtures
