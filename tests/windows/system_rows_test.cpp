// Where the system layer behaves as Windows does: sharing modes, the system's codes and
// texts, backslash paths, drive roots and the ANSI code page.
#include <windows.h>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "folder_walk.h"
#include "tree_walk.h"
#include "support/failure_message.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"
#include "scan/version_text.h"
#include "system/default_log_path.h"
#include "system/drives.h"
#include "system/start_path.h"
#include "system/text_file.h"
#include "system/whole_file.h"
#include "windows/exact_names.h"
#include "windows/other_program_handle.h"

namespace velkoran {
namespace {

using fixtures::ExactNames;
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
        EXPECT_EQ(MessageOf([&] { WholeFileReads(c.path).Read(); }), c.message) << c.path;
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

// The system's path rules drop a name's trailing dots and spaces and stop at 260
// characters; every name a listing gives is read as it is, and a deep folder is reached.
TEST(WindowsNames, TrailingDotsAndSpacesAndDeepPathsAreReadUnderTheirOwnNames) {
    TempTree tree;
    ExactNames exact;
    ASSERT_TRUE(exact.Folder(tree.Path("dotdir")));
    ASSERT_TRUE(exact.File(tree.Path("dotdir\\a.bin"), M + "PLAIN\x01"));
    ASSERT_TRUE(exact.Folder(tree.Path("dotdir.")));
    ASSERT_TRUE(exact.File(tree.Path("dotdir.\\a.bin"), M + "TRAILINGDOT\x01"));
    ASSERT_TRUE(exact.File(tree.Path("space.bin"), M + "NOSPACE\x01"));
    ASSERT_TRUE(exact.File(tree.Path("space.bin "), M + "SPACE\x01"));
    std::string deep = tree.Path("long");
    ASSERT_TRUE(exact.Folder(deep));
    for (const char letter : {'d', 'e', 'f'}) ASSERT_TRUE(exact.Folder(deep += "\\" + std::string(100, letter)));
    const std::string deep_image = deep + "\\deep.bin";
    ASSERT_TRUE(exact.File(deep_image, M + "DEEP\x01"));
    ASSERT_GT(deep_image.size(), 260u);

    RecordingScan host;
    host.walk.sort_entries = true;
    ScanFolder(host.Context(), tree.Root());
    const std::string sep(62, '*');
    EXPECT_EQ(host.lines, (std::vector<std::string>{sep, "PLAIN", tree.Path("dotdir\\a.bin"), sep, "TRAILINGDOT",
                                                    tree.Path("dotdir.\\a.bin"), sep, "DEEP", deep_image, sep,
                                                    "NOSPACE", tree.Path("space.bin")}));
    EXPECT_EQ(host.passed_over, std::vector<std::string>{});

    EXPECT_EQ(std::string(WholeFileReads(tree.Path("space.bin ")).Read().data(), 6 + 7), M + "SPACE\x01");
    EXPECT_TRUE(NamesFolder(tree.Path("dotdir.")));
    EXPECT_FALSE(NamesFolder(tree.Path("space.bin ")));
    const std::string deep_log = deep + "\\log.txt.";
    TextFile log;
    log.Assign(deep_log);
    log.Rewrite();
    log.WriteLine("deep");
    log.Close();
    EXPECT_TRUE(FileExists(deep_log));
    EXPECT_FALSE(FileExists(deep + "\\log.txt"));
    const HANDLE made = ::CreateFileW((L"\\\\?\\" + fixtures::NativePath(deep_log).wstring()).c_str(), DELETE, 0,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    ::CloseHandle(made);
}

// A path that does not start at a root is taken from the current folder as the system
// takes it: "." and "..", either slash, "\x" on the current drive, "t:x" and a bare "t:"
// from that drive's current folder; a device name stays the device.
TEST(WindowsNames, PathsFromTheCurrentFolderNameWhatTheSystemNames) {
    TempTree tree;
    const std::string image = tree.File("fw/a.bin", M + "FW\x01");
    tree.File("fw/sub/x.txt");
    wchar_t before[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH + 1, before);
    ASSERT_NE(::SetCurrentDirectoryW(fixtures::NativePath(tree.Path("fw")).c_str()), 0);
    const std::string drive = image.substr(0, 2);
    for (const std::string& path :
         {std::string("a.bin"), std::string(".\\a.bin"), std::string("..\\fw\\a.bin"), std::string("sub\\..\\a.bin"),
          std::string("../fw//a.bin"), drive + "a.bin", image.substr(2), drive + "..\\fw\\.\\a.bin"}) {
        EXPECT_EQ(MessageOf([&] { EXPECT_EQ(WholeFileReads(path).Read().size(), 7 + 3) << path; }), "no failure")
            << path;
    }
    // With or without its closing backslash, as the system keeps the current folder.
    const std::string start = StartPath(drive);
    EXPECT_TRUE(start == tree.Path("fw") || start == tree.Path("fw") + "\\") << start;
    EXPECT_EQ(StartPath(drive + "\\"), drive + "\\");
    EXPECT_EQ(StartPath("fw"), "fw");
    TextFile log;
    log.Assign("NUL");
    EXPECT_EQ(MessageOf([&] {
                  log.Rewrite();
                  log.WriteLine("gone");
                  log.Close();
              }),
              "no failure");
    EXPECT_FALSE(FileExists(tree.Path("fw\\NUL")));
    ::SetCurrentDirectoryW(before);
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

// Each name is read through the wide interface whatever the code page; its path line is in
// the ANSI code page, "?" standing for a letter the code page lacks, never a look-alike that
// could name another file.
TEST(WindowsAnsiCodePage, NamesItCannotHoldAreReadAndShownWithAQuestionMark) {
    const UINT code_page = ::GetACP();
    if (code_page != 1252 && code_page != 1251) GTEST_SKIP() << "rows for code pages 1252 and 1251 only";
    const struct {
        std::string utf8;
        std::string in_1252;
        std::string in_1251;
    } cases[] = {
        {"caf\xC3\xA9.bin", "caf\xE9.bin", "caf?.bin"},
        {"\xC3\x9Cn\xC3\xAF"
         "c\xC3\xB6"
         "d\xC3\xA9.bin",
         "\xDCn\xEF"
         "c\xF6"
         "d\xE9.bin",
         "?n?c?d?.bin"},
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
}

}  // namespace
}  // namespace velkoran
