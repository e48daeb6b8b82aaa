// Where the system layer behaves as Windows does: sharing modes, the system's codes and
// texts, backslash paths, drive roots and the ANSI code page.
#include <windows.h>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "scan/folder_walk.h"
#include "scan/tree_walk.h"
#include "support/failure_message.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"
#include "scan/version_text.h"
#include "system/default_log_path.h"
#include "system/drives.h"
#include "system/outgoing_text.h"
#include "system/text_file.h"
#include "system/whole_file.h"
#include "windows/other_program_handle.h"

namespace velkoran {
namespace {

using fixtures::MessageOf;
using fixtures::OtherProgramHandle;
using fixtures::ReadAll;
using fixtures::RecordingScan;
using fixtures::TempTree;

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);

TEST(WindowsLog, AdmitsOtherProgramsReadersButNoOtherWriter) {
    TempTree tree;
    const std::string held = tree.File("held.txt", "earlier\r\n");
    {
        const OtherProgramHandle writer(held, GENERIC_WRITE);
        ASSERT_TRUE(writer.Holds());
        TextFile file;
        file.Assign(held);
        EXPECT_EQ(MessageOf([&] { file.Append(); }), "I/O error 32");
        EXPECT_EQ(MessageOf([&] { file.Rewrite(); }), "I/O error 32");
    }
    EXPECT_EQ(ReadAll(held), "earlier\r\n");
    TextFile log;
    log.Assign(held);
    log.Append();
    EXPECT_TRUE(OtherProgramHandle(held, GENERIC_READ).Holds());
    EXPECT_FALSE(OtherProgramHandle(held, GENERIC_WRITE).Holds());
    log.WriteLine("new");
    log.Close();
    EXPECT_EQ(ReadAll(held), "earlier\r\nnew\r\n");
    // Until the user picks another file, the log is the one at the drive's root.
    EXPECT_EQ(DefaultLogPath(), "c:\\log.txt");
}

TEST(WindowsImages, AFileAnotherProgramWritesCannotBeOpened) {
    TempTree tree;
    const std::string image = tree.File("a.bin", M + "1.0\x01");
    const struct {
        std::string path;
        DWORD other_access;  // 0: nobody else holds it
        std::string message;
    } cases[] = {
        {tree.Path("absent.bin"), 0, "Cannot open file \"" + tree.Path("absent.bin") + "\". File not found"},
        {tree.Path("gone/a.bin"), 0, "Cannot open file \"" + tree.Path("gone/a.bin") + "\". Path not found"},
        {image, GENERIC_WRITE, "Cannot open file \"" + image + "\". Sharing violation"},
        {image, GENERIC_READ, "no failure"},
    };
    for (const auto& c : cases) {
        const OtherProgramHandle other(c.path, c.other_access);
        EXPECT_EQ(MessageOf([&] { ReadWholeFile(c.path); }), c.message) << c.path;
    }
}

TEST(WindowsWalk, JoinsWithBackslashesAndGivesADrivesRootNoSecondOne) {
    TempTree tree;
    tree.File("fw/a.bin");
    tree.File("fw/sub/b.bin");
    const std::string hidden = tree.File("fw/hidden.bin");
    const std::wstring hidden_wide(hidden.begin(), hidden.end());
    ASSERT_NE(::SetFileAttributesW(hidden_wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0);
    for (const std::string& start : {tree.Path("fw"), tree.Path("fw") + "\\"}) {
        RecordingScan host;
        host.walk.sort_entries = true;
        ScanFolder(host.Context(), start);
        EXPECT_EQ(host.ReportedPaths(), (std::vector<std::string>{tree.Path("fw\\a.bin"), tree.Path("fw\\hidden.bin"),
                                                                  tree.Path("fw\\sub\\b.bin")}))
            << start;
    }
    // Wine shows the build machine's "/" as drive Z:.
    TreeWalk walk("Z:\\", true);
    WalkStep step;
    ASSERT_TRUE(walk.Next(step));
    EXPECT_EQ(*step.folder, "Z:\\");
    while (walk.Next(step) && !step.folder_entered) EXPECT_EQ(*step.folder, "Z:\\");
    EXPECT_EQ(step.folder->rfind("Z:\\", 0), 0u);
    EXPECT_NE(step.folder->substr(3, 1), "\\");
    EXPECT_EQ(step.folder->back(), '\\');
}

TEST(WindowsDrives, AreLetterRootsAndAFolderBelongsToItsOwn) {
    const std::vector<TDrive> drives = Drives();
    const auto has = [&](const std::string& root) {
        return std::any_of(drives.begin(), drives.end(), [&](const TDrive& d) { return d.root == root; });
    };
    EXPECT_TRUE(has("C:\\"));
    EXPECT_TRUE(has("Z:\\"));
    const std::vector<TDrive> known = {{"C:\\", ""}, {"Z:\\", ""}, {"Z:\\mnt", ""}};
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\", "C:\\"}, {"C:\\fw\\sub", "C:\\"}, {"Z:\\mnt\\x", "Z:\\mnt"}, {"Z:\\mntx", "Z:\\"}, {"D:\\x", "C:\\"},
    };
    for (const auto& [folder, drive] : cases) EXPECT_EQ(DriveOf(folder, known), drive) << folder;
}

// Each name is read through the wide interface whatever the code page; its path line is
// what the ANSI conversion gives.
TEST(WindowsAnsiCodePage, NamesItCannotHoldAreReadAndShownAsTheConversionGives) {
    const UINT code_page = ::GetACP();
    if (code_page != 1252 && code_page != 1251) GTEST_SKIP() << "rows for code pages 1252 and 1251 only";
    const struct {
        std::string utf8;
        std::string in_1252;
        std::string in_1251;
    } cases[] = {
        {"caf\xC3\xA9.bin", "caf\xE9.bin", "cafe.bin"},
        {"\xD0\xB4.bin", "?.bin", "\xE4.bin"},
        {"\xE4\xB8\xAD.bin", "?.bin", "?.bin"},
    };
    for (const auto& c : cases) {
        TempTree tree;
        tree.File(c.utf8, M + "1.0\x01");
        RecordingScan host;
        ScanFolder(host.Context(), tree.Root());
        const std::string& shown = code_page == 1252 ? c.in_1252 : c.in_1251;
        EXPECT_EQ(host.lines, (std::vector<std::string>{std::string(62, '*'), "1.0", tree.Root() + "\\" + shown}))
            << c.utf8;
    }
    EXPECT_EQ(ProgramTextOut(kNoDataText), code_page == 1251 ? std::string(kNoDataText) : "?????? ??? . . . . . . . . . . .");
}

}  // namespace
}  // namespace velkoran
