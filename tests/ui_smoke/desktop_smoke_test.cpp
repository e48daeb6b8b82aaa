// The desktop program driven through its real widgets: start-up, a scan of each kind, a
// failing run, closing during a walk, Qt's own file dialog and the folder list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "modal_answers.h"
#include "platform/controls/application.h"
#include "platform/controls/drives.h"
#include "platform/cp1251.h"
#include "platform/qt/widget_of.h"
#include "program_session.h"
#include "scan/report_log.h"
#include "support/temp_tree.h"
#include "ui/Unit2.h"
#include "ui/program_windows.h"
#include "ui/search.h"

namespace velkoran::fixtures {
namespace {

std::vector<std::string> MemoLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Form1->Memo1->Lines().Count(); ++i) lines.push_back(Form1->Memo1->Lines()[i]);
    return lines;
}

// Each test gets its own home folder and a fresh set of windows. Start is separate from SetUp so
// that a test can build the windows again after changing what they are built from.
class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("HOME", home_.Root().c_str(), 1);
        // HOME has to point at the temporary folder by now, since the default log path is taken
        // from it.
        Start();
    }
    void TearDown() override {
        // The windows go first, while the drive list and the temporary folders they may refer to
        // still exist.
        Application->DestroyForms();
        SetDrivesForTesting(std::nullopt);
    }
    // Showing the main window is part of the start-up: the defaults that the tests rely on, such
    // as the log path, are applied at its first show.
    static void Start() {
        Application->Initialize();
        CreateProgramWindows();
        Form1->Show();
    }

    TempTree home_;
    TempTree tree_;
};

TEST_F(DesktopSmoke, FirstShowAppliesTheDefaultsAndFocusesScan) {
    EXPECT_TRUE(DirMode);
    EXPECT_EQ(LogPath, home_.Root() + "/log.txt");
    EXPECT_EQ(Form1->Edit1->Text(), LogPath);
    EXPECT_EQ(WidgetOf(*Form1)->focusWidget(), WidgetOf(*Form1->Button1));
    EXPECT_EQ(Form1->ClientWidth(), 713);
    EXPECT_EQ(Form1->ClientHeight(), 740);
    EXPECT_EQ(Form1->GroupBox2->Top(), 627);
    EXPECT_EQ(Form1->GroupBox4->Left(), 123);
}

TEST_F(DesktopSmoke, FolderScanReportsEveryImageAndEndsWithTheCompletionMessage) {
    tree_.File("a/one.bin", Image("V1.0"));
    // The folder name is written as UTF-8 bytes, so the test also covers a path outside ASCII on
    // its way to the memo and the log.
    const std::string cyrillic = tree_.File("\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0/two.bin", Image("V2.0"));
    // Form2 is never shown here: the scan takes its start folder from the list box directly.
    Form2->DirectoryListBox1->SetDirectory(tree_.Root());
    ModalAnswers answerer;
    Click(*Form1->Button1);

    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].caption, Application->Title());
    EXPECT_EQ(answerer.Shown()[0].text, "_             ГОТОВА!!!!!!               _");
    EXPECT_NE(answerer.Shown()[0].icon, QMessageBox::Critical);
    const std::vector<std::string> lines = MemoLines();
    // Two images at three memo lines each.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), cyrillic) != lines.end());
    EXPECT_EQ(Form1->Label2->Caption(), "OK");
    EXPECT_TRUE(Form1->Button1->Enabled());
    // Each image costs 68 fixed bytes, the 4 characters of its version and its path, so the two
    // make 144 bytes plus both path lengths.
    EXPECT_EQ(ReadAll(LogPath).size(), 2 * (62 + 2 + 4 + 2 + 2) + tree_.Path("a/one.bin").size() + cyrillic.size());
}

TEST_F(DesktopSmoke, FailingRunIsReportedAndTheNextRunSucceeds) {
    // A link without a target is still listed as an image but cannot be opened, which makes the
    // run fail.
    tree_.Link("bad.bin", "nowhere");
    Form2->DirectoryListBox1->SetDirectory(tree_.Root());
    ModalAnswers answerer;
    Click(*Form1->Button1);

    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.Shown()[0].caption, Application->Title());
    // rfind from position 0 tests for a prefix; the reason that follows the file name is left
    // unchecked.
    EXPECT_EQ(answerer.Shown()[0].text.rfind("Cannot open file \"" + tree_.Path("bad.bin") + "\". ", 0), 0u);
    // The label still holds the in-progress text, in CP1251, so the UTF-8 literal is converted
    // before the comparison.
    EXPECT_EQ(Form1->Label2->Caption(), Utf8ToCp1251("Операция в процессе . . . . . ."));
    EXPECT_FALSE(LogFile.IsOpen());
    EXPECT_TRUE(Form1->Button1->Enabled());

    // With the link gone the folder holds no image at all, and the run still has to complete.
    std::filesystem::remove(tree_.Path("bad.bin"));
    Click(*Form1->Button1);
    // The list of boxes grows over both runs, so the second run's box is at index 1.
    ASSERT_EQ(answerer.Shown().size(), 2u);
    EXPECT_NE(answerer.Shown()[1].icon, QMessageBox::Critical);
    EXPECT_EQ(Form1->Label2->Caption(), "OK");
}

TEST_F(DesktopSmoke, ClosingTheMainWindowDuringAWalkLetsTheRunFinishQuietly) {
    for (const char* name : {"a/1.bin", "a/2.bin", "b/3.bin"}) tree_.File(name, Image("V"));
    Form2->DirectoryListBox1->SetDirectory(tree_.Root());
    // The timer cannot fire before events are processed, which first happens inside the run
    // started by the click below. The close therefore arrives in the middle of the walk.
    QTimer::singleShot(0, [] { WidgetOf(*Form1)->close(); });
    ModalAnswers answerer;
    Click(*Form1->Button1);

    // The completion box is left out once the window is closed, though the walk goes on: all three
    // images give 9 memo lines.
    EXPECT_TRUE(answerer.Shown().empty());
    EXPECT_TRUE(Application->Terminated());
    // Closed here means hidden. Form1 still exists, so its memo and label can be read until
    // TearDown.
    EXPECT_FALSE(WidgetOf(*Form1)->isVisible());
    EXPECT_EQ(MemoLines().size(), 9u);
    EXPECT_EQ(Form1->Label2->Caption(), "OK");
    EXPECT_FALSE(LogFile.IsOpen());
}

TEST_F(DesktopSmoke, RunEndsOnceAScanDuringWhichTheWindowWasClosedHasFinished) {
    for (const char* name : {"a/1.bin", "b/2.bin"}) tree_.File(name, Image("V"));
    Form2->DirectoryListBox1->SetDirectory(tree_.Root());
    ModalAnswers answerer;
    // The outer timer starts the scan from within Application->Run; the inner one, queued just
    // before the click, closes the window while that scan is running.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] { WidgetOf(*Form1)->close(); });
        Click(*Form1->Button1);
    });
    Application->Run();
    // Run destroys the windows before it returns, so from here on only the log can be checked.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(answerer.Shown().empty());
    // Both paths have the same length, so one is counted twice; each block has 69 bytes besides
    // its path, as the version is one character.
    EXPECT_EQ(ReadAll(LogPath).size(), 2 * (62 + 2 + 1 + 2 + 2) + tree_.Path("a/1.bin").size() * 2);
}

TEST_F(DesktopSmoke, FileThroughQtsOwnDialogThenSingleFileScan) {
    const std::string chosen = tree_.File("image.dat", Image("V9"));
    ModalAnswers answerer;
    // Queued before the click, which does not return until the file dialog has been closed.
    answerer.Then(TypeIntoFileDialog(chosen));
    Click(*Form1->Button3);
    EXPECT_FALSE(DirMode);
    EXPECT_EQ(Form1->OpenDialog1->FileName(), chosen);
    EXPECT_EQ(Form1->Label1->Caption(), chosen);

    // Switching the log off disables its path box, and the scan below must then leave no log file.
    Form1->CheckBox1->SetChecked(false);
    EXPECT_FALSE(Form1->Edit1->Enabled());
    Click(*Form1->Button1);
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{std::string(kSeparatorLine), "V9", chosen}));
    EXPECT_FALSE(std::filesystem::exists(LogPath));
}

TEST_F(DesktopSmoke, LogPathButtonKeepsTheDefaultWhenItsFirstRunIsCancelled) {
    Form1->SaveDialog1->AnswerNextExecuteForTesting(std::nullopt);
    Click(*Form1->Button4);
    // A cancelled dialog empties the box but leaves LogPath alone, so the two differ until a name
    // is confirmed.
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(LogPath, home_.Root() + "/log.txt");

    Form1->SaveDialog1->AnswerNextExecuteForTesting(tree_.Path("chosen.txt"));
    Click(*Form1->Button4);
    EXPECT_EQ(LogPath, tree_.Path("chosen.txt"));
}

TEST_F(DesktopSmoke, FolderListOpensOnDoubleClickAndKeepsItsFolderWhenADriveFails) {
    // SetUp has already built windows with the real drives; they are replaced so that the new ones
    // start with the list given here.
    Application->DestroyForms();
    // The folder "gone" is never created, so choosing the second drive must fail.
    SetDrivesForTesting(std::vector<TDrive>{{"/", ""}, {tree_.Path("gone"), "Stick"}});
    Start();
    tree_.Folder("sub");
    tree_.Folder(".hidden");
    Form2->DirectoryListBox1->SetDirectory(tree_.Root());
    Form2->Show();
    auto* list = static_cast<QListWidget*>(WidgetOf(*Form2->DirectoryListBox1));
    const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("sub"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(list->findItems(QStringLiteral(".hidden"), Qt::MatchExactly).isEmpty());
    // Taken once for both clicks, which works because the single click leaves the list as it is.
    const QPoint at = list->visualItemRect(found[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Form2->DirectoryListBox1->Directory(), tree_.Root());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Form2->DirectoryListBox1->Directory(), tree_.Path("sub"));

    auto* drives = static_cast<QComboBox*>(WidgetOf(*Form2->DriveComboBox1));
    EXPECT_EQ(drives->itemText(1).toStdString(), tree_.Path("gone") + " [stick]");
    ModalAnswers answerer;
    // Changing the index from code acts like a user's choice and opens the error box at once, so
    // the answerer has to exist already.
    drives->setCurrentIndex(1);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "File not found.");
    EXPECT_EQ(Form2->DirectoryListBox1->Directory(), tree_.Path("sub"));
    // The selector stays on the failed drive although the folder list has not moved.
    EXPECT_EQ(Form2->DriveComboBox1->Drive(), tree_.Path("gone"));
}

}  // namespace
}  // namespace velkoran::fixtures

int main(int argc, char** argv) {
    // Headless always, also when ctest lists the tests at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this line, as Qt reads it during construction. The
    // object lives until main returns, so every test has an application for its widgets.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
