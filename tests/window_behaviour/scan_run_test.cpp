// SCAN end to end through the control layer alone: the start-up defaults, a folder run and
// a single-file run with the log, the log switch during a walk, and the main window closed
// during a walk. Runs that end in a failure are the window fault tests'.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "controls/application.h"
#include "controls/memo.h"
#include "controls_testing/modal_answers.h"
#include "controls_testing/user.h"
#include "scan/version_text.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "system/cp1251.h"
#include "system/outgoing_text.h"
#include "ui/Unit2.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

using seam::ModalAnswers;

const std::string kCompletionText = "_             ГОТОВА!!!!!!               _";

// The memo as three-line blocks, each block's third line being the path.
std::vector<std::string> ReportedPaths() {
    std::vector<std::string> lines;
    std::istringstream in(Shown(*Form1->Memo1));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> paths;
    for (std::size_t i = 2; i < lines.size(); i += 3) paths.push_back(lines[i]);
    return paths;
}

void ExpectCompletionMessage(const ModalAnswers& answers) {
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "velkoran");
    EXPECT_EQ(answers.Boxes()[0].text, kCompletionText);
    EXPECT_FALSE(answers.Boxes()[0].stop_icon);
}

// The defaults come with the main window's first showing; SCAN has the focus.
TEST(ScanRunTest, StartUpDefaults) {
    TempTree home;
    TempTree start;
    const WindowSession program(start.Root(), home.Root());
    EXPECT_TRUE(DirMode);
    EXPECT_EQ(LogPath, DefaultLog(home.Root()));
    EXPECT_EQ(Shown(*Form1->Edit1), LogPath);
    EXPECT_EQ(Shown(*Form1->Label1), "");
    EXPECT_EQ(Shown(*Form1->Label2), "");
    EXPECT_EQ(Form2->DirectoryListBox1->Directory(), start.Root());
    EXPECT_TRUE(HandleEventsUntil([] { return seam::FocusedControl(*Form1) == Form1->Button1; }));
}

// A folder run over the start folder: every image below it, once each, in the memo and the
// log alike; the status line says so and SCAN cannot be pressed while it runs, and both
// come back when the completion message shows.
TEST(ScanRunTest, FolderScanOfTheStartFolder) {
    TempTree home;
    TempTree start;
    const std::map<std::string, std::string> versions = {
        {start.File("one.bin", Image("V1")), "V1"},
        {start.File("Прошивки/two.bin", Image("V2")), "V2"},
        {start.File("deep/er/three.bin", "no marker here"), Cp1251ToUtf8(kNoDataText)},
    };
    start.File("notes.txt", Image("T"));
    start.File("UPPER.BIN", Image("U"));
    const WindowSession program(start.Root(), home.Root());
    ModalAnswers answers;
    std::string status_during;
    bool scan_enabled_during = true;
    WhenMemoHas(answers, 3, [&] {
        status_during = Cp1251ToUtf8(Shown(*Form1->Label2));
        scan_enabled_during = Form1->Button1->Enabled();
    });
    seam::Click(*Form1->Button1);

    EXPECT_EQ(status_during, "Операция в процессе . . . . . .");
    EXPECT_FALSE(scan_enabled_during);
    const std::vector<std::string> paths = ReportedPaths();
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), versions.size());
    std::string memo;
    for (const std::string& path : paths) {
        ASSERT_EQ(versions.count(path), 1u) << path;
        memo += MemoBlock(versions.at(path), path);
    }
    EXPECT_EQ(Shown(*Form1->Memo1), memo);
    std::string log;
    // The log holds each path as text leaves the program: on Windows in the ANSI code page.
    for (const std::string& path : paths) log += LogBlock(Utf8ToCp1251(versions.at(path)), PathTextOut(path));
    EXPECT_EQ(ReadAll(LogPath), log);
    ExpectCompletionMessage(answers);
    EXPECT_EQ(Shown(*Form1->Label2), "OK");
    EXPECT_TRUE(Form1->Button1->Enabled());
}

// The new-log choice empties the log first; the name need not end in ".bin".
TEST(ScanRunTest, SingleFileScanWithANewLog) {
    TempTree home;
    TempTree start;
    const std::string image = start.File("image.dat", Image("V9"));
    const std::string log = home.File("log.txt", "earlier run\r\n");
    const WindowSession program(start.Root(), home.Root());
    ModalAnswers answers;
    answers.ThenFileDialog(log);
    seam::Click(*Form1->Button4);
    answers.ThenFileDialog(image);
    seam::Click(*Form1->Button3);
    EXPECT_FALSE(DirMode);

    seam::Click(*Form1->RadioButton2);
    seam::Click(*Form1->Button1);
    EXPECT_EQ(Shown(*Form1->Memo1), MemoBlock("V9", image));
    EXPECT_EQ(ReadAll(log), LogBlock("V9", image));
    ExpectCompletionMessage(answers);
}

// The log switch decides anew for every block; SCAN cannot start a second run inside the
// first.
TEST(ScanRunTest, SwitchOffAndScanDuringAWalk) {
    TempTree home;
    TempTree start;
    for (const char* name : {"x.bin", "y.bin", "z.bin"}) start.File(name, Image("V"));
    const WindowSession program(start.Root(), home.Root());
    ModalAnswers answers;
    bool scan_enabled_during = true;
    answers.DuringEventPumps([&] {
        if (Form1->Memo1->Lines().Count() < 3) return false;
        seam::Click(*Form1->CheckBox1);
        scan_enabled_during = Form1->Button1->Enabled();
        seam::Click(*Form1->Button1);
        return true;
    });
    seam::Click(*Form1->Button1);

    EXPECT_FALSE(scan_enabled_during);
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    ExpectCompletionMessage(answers);
    const std::vector<std::string> paths = ReportedPaths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(ReadAll(LogPath), LogBlock("V", paths[0]));
    EXPECT_FALSE(LogFile.IsOpen());
    EXPECT_TRUE(Form1->Button1->Enabled());
}

// The program ends only once the walk during which its main window closed is over: every
// image still reaches the memo and the log, and no message box opens over a window that is
// gone.
TEST(ScanRunTest, ClosingTheMainWindowDuringAWalkLetsTheRunFinishQuietly) {
    TempTree home;
    TempTree start;
    std::vector<std::string> images;
    for (const char* name : {"a/1.bin", "a/2.bin", "b/3.bin"}) images.push_back(start.File(name, Image("V")));
    const WindowSession program(start.Root(), home.Root());
    ModalAnswers answers;
    WhenMemoHas(answers, 3, [] { seam::AskToClose(*Form1); });
    seam::Click(*Form1->Button1);

    EXPECT_TRUE(answers.Met().empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form1->Visible());
    const std::vector<std::string> paths = ReportedPaths();
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), std::set<std::string>(images.begin(), images.end()));
    EXPECT_EQ(paths.size(), images.size());
    std::string log;
    for (const std::string& path : paths) log += LogBlock("V", PathTextOut(path));
    EXPECT_EQ(ReadAll(LogPath), log);
    EXPECT_EQ(Shown(*Form1->Label2), "OK");
    EXPECT_FALSE(LogFile.IsOpen());
}

}  // namespace

}  // namespace velkoran::fixtures
