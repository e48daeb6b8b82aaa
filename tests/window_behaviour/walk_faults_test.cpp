// Trees that change or carry hostile names while the main window walks them: the user's
// action inside the walk's event pump removing a subfolder and adding files, and names
// that are not UTF-8 or hold control bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "fault_session.h"
#include "scan/report_log.h"
#include "system/path_separator.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

namespace fs = std::filesystem;

TEST(WindowWalkFaults, TreeChangedInsideTheEventPumpDoesNotStopTheWalk) {
    FaultSession s;
    const std::string top = s.Tree().File("fw/top.bin", Image("V1"));
    const std::string kept = s.Tree().File("fw/a/kept.bin", Image("V1"));
    s.Tree().File("fw/b/gone.bin", Image("V1"));
    const std::string added = s.Fw("a/added.bin"), late = s.Fw("late.bin");
    // Runs before the walk looks at the start folder's first entry: "b" is already
    // listed and is gone when its turn comes, "a" is listed only when entered, and the
    // start folder's own listing has been taken.
    s.WhenMemoHas(0, [&] {
        fs::remove_all(NativePath(s.Fw("b")));
        s.Tree().File("fw/a/added.bin", Image("V1"));
        s.Tree().File("fw/late.bin", Image("V1"));
    });
    EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
    EXPECT_EQ(Sorted(ReportedPaths()), Sorted({top, kept, added}));
    EXPECT_EQ(ReadAll(s.Log()), LogBlocks(ReportedPaths(), "V1"));

    EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
    EXPECT_EQ(Sorted(ReportedPaths(3)), Sorted({top, late, kept, added}));
}

TEST(WindowWalkFaults, NamesAreShownDecodedAndCannotForgeLines) {
    const std::string replacement = "\xEF\xBF\xBD";
    const std::string separator(kSeparatorLine);
    const struct {
        const char* row;
        std::string name;
        std::string shown;  // in the memo, UTF-8
        std::string kept;   // the path line's bytes, as the program keeps it
    } cases[] = {
        {"Cyrillic UTF-8", "Папка.bin", "Папка.bin", "Папка.bin"},
        {"delete", "del\x7F.bin", "del\\x7F.bin", "del\\x7F.bin"},
#ifndef _WIN32
        // Windows names are UTF-16 and hold no control characters.
        {"Latin-1 byte", "caf\xE9.bin", "caf" + replacement + ".bin", "caf\xE9.bin"},
        {"stray byte after UTF-8", "\xD0\xB0\xFF.bin", "а" + replacement + ".bin", "\xD0\xB0\xFF.bin"},
        {"carriage return", "cr\rname.bin", "cr\\x0Dname.bin", "cr\\x0Dname.bin"},
        {"tab and escape", "tab\tesc\x1B[31m.bin", "tab\\x09esc\\x1B[31m.bin", "tab\\x09esc\\x1B[31m.bin"},
        {"a forged block", "x\n" + separator + "\nFORGED\nz.bin", "x\\x0A" + separator + "\\x0AFORGED\\x0Az.bin",
         "x\\x0A" + separator + "\\x0AFORGED\\x0Az.bin"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        FaultSession s;
        s.Tree().File("fw/" + c.name, Image("V1"));
        EXPECT_EQ(PressScan(s.Answers()), CompletedRun());
        EXPECT_EQ(Shown(*Form1->Memo1), MemoBlock("V1", s.Fw(c.shown)));
        EXPECT_EQ(ReadAll(s.Log()), LogBlocks({s.Fw(c.kept)}, "V1"));
        // Read back, the path line is the bytes the program keeps, whatever the memo shows.
        EXPECT_EQ(Form1->Memo1->Lines()[2], s.Fw(c.kept));
    }
}

}  // namespace

}  // namespace velkoran::fixtures
