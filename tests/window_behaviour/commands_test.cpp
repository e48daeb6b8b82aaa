// The main window's commands other than SCAN, through the control layer alone: FILE, DIR
// with the start-path window and its drives, ". .", the log switch and the About window.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

#include "controls/application.h"
#include "controls_testing/modal_answers.h"
#include "controls_testing/user.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "system_testing/drives.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

using seam::ModalAnswers;

class CommandsTest : public ::testing::Test {
protected:
    void TearDown() override { SetDrivesForTesting(std::nullopt); }

    TempTree home_;
    TempTree start_;
};

// A cancelled FILE still means single-file mode; the label shows the name confirmed last,
// and DIR closed other than by OK changes only the label.
TEST_F(CommandsTest, FileChoosesSingleFileMode) {
    const std::string image = start_.File("a.img", Image("A"));
    const WindowSession program(start_.Root(), home_.Root());
    ModalAnswers answers;
    seam::Click(*Form1->Button3);
    EXPECT_FALSE(DirMode);
    EXPECT_EQ(Shown(*Form1->Label1), "");

    answers.ThenFileDialog(image);
    seam::Click(*Form1->Button3);
    answers.ThenFileDialog(std::nullopt);
    seam::Click(*Form1->Button3);
    EXPECT_EQ(Shown(*Form1->Label1), image);

    answers.Then(*Form2, [] { seam::AskToClose(*Form2); });
    seam::Click(*Form1->Button2);
    EXPECT_FALSE(DirMode);
    EXPECT_EQ(Shown(*Form1->Label1), start_.Root());

    seam::Click(*Form1->Button1);
    EXPECT_EQ(Shown(*Form1->Memo1), MemoBlock("A", image));
    EXPECT_EQ(answers.Met(),
              (std::vector<std::string>{"file dialog", "file dialog", "file dialog", "стартовый путь", "velkoran"}));
}

// Hidden and system folders are not listed. Opening a line enters its folder; OK means
// folder mode, and the window keeps its folder for the next showing.
TEST_F(CommandsTest, DirPicksTheStartFolder) {
    start_.Folder("sub/deeper");
    start_.Folder("Other");
    start_.Folder(".hidden");
#ifdef _WIN32
    // Windows hides a folder by its attributes, whatever its name.
    for (const auto& [name, attribute] :
         {std::pair{"marked-hidden", FILE_ATTRIBUTE_HIDDEN}, std::pair{"marked-system", FILE_ATTRIBUTE_SYSTEM}}) {
        start_.Folder(name);
        ASSERT_NE(SetFileAttributesA(start_.Path(name).c_str(), attribute), 0);
    }
#endif
    const WindowSession program(start_.Root(), home_.Root());
    ModalAnswers answers;
    seam::Click(*Form1->Button3);

    std::vector<std::string> lines_at_start, lines_in_sub;
    answers.Then(*Form2, [&] {
        TDirectoryListBox& list = *Form2->DirectoryListBox1;
        lines_at_start = seam::LineTexts(list);
        seam::OpenLine(list, seam::LineOf(list, start_.Path("sub")));
        lines_in_sub = seam::LineTexts(list);
        seam::OpenLine(list, seam::LineOf(list, start_.Path("sub/deeper")));
        seam::Click(*Form2->Button1);
    });
    seam::Click(*Form1->Button2);

    std::vector<std::string> expected = LinesDownTo(start_.Root());
    expected.insert(expected.end(), {"Other", "sub"});
    EXPECT_EQ(lines_at_start, expected);
    expected = LinesDownTo(start_.Path("sub"));
    expected.push_back("deeper");
    EXPECT_EQ(lines_in_sub, expected);
    EXPECT_TRUE(DirMode);
    EXPECT_EQ(Shown(*Form1->Label1), start_.Path("sub/deeper"));

    std::string folder_on_reopening;
    answers.Then(*Form2, [&] { folder_on_reopening = Form2->DirectoryListBox1->Directory(); });
    seam::Click(*Form1->Button2);
    EXPECT_EQ(folder_on_reopening, start_.Path("sub/deeper"));
    EXPECT_EQ(answers.Met(), (std::vector<std::string>{"file dialog", "стартовый путь", "стартовый путь"}));
}

// A drive that cannot be entered is reported, and the folder list keeps the folder it had;
// the selector stays on the drive chosen. Going back to a drive returns to its kept folder.
TEST_F(CommandsTest, DrivesKeepTheirFolders) {
    start_.Folder("sub");
    const std::string gone = start_.Path("gone");
    const std::string other = start_.Folder("other");
    start_.Folder("other/inner");
    const std::string root = std::filesystem::path(start_.Root()).root_path().string();
    const std::string network = start_.Folder("net");
    SetDrivesForTesting(
        std::vector<TDrive>{{root, ""}, {gone, "Stick"}, {other, "ДИСК"}, {network, "\\\\Server\\Share", true}});
    const WindowSession program(start_.Root(), home_.Root());
    ModalAnswers answers;
    std::vector<std::string> items;
    std::string folder_after_gone, drive_after_gone, folder_back_on_root;
    answers.Then(*Form2, [&] {
        TDirectoryListBox& list = *Form2->DirectoryListBox1;
        seam::OpenLine(list, seam::LineOf(list, start_.Path("sub")));
        items = seam::ItemTexts(*Form2->DriveComboBox1);
        seam::PickItem(*Form2->DriveComboBox1, 1);
        folder_after_gone = list.Directory();
        drive_after_gone = Form2->DriveComboBox1->Drive();
        seam::PickItem(*Form2->DriveComboBox1, 2);
        seam::OpenLine(list, seam::LineOf(list, start_.Path("other/inner")));
        seam::PickItem(*Form2->DriveComboBox1, 0);
        folder_back_on_root = list.Directory();
    });
    seam::Click(*Form1->Button2);

    // A drive letter's root is listed as the letter in lower case and a colon.
    const std::string listed_root =
        root.size() == 3 && root[1] == ':' ? std::string{static_cast<char>(std::tolower(root[0])), ':'} : root;
    EXPECT_EQ(items, (std::vector<std::string>{listed_root, gone + " [stick]", other + " [диск]",
                                               network + " \\\\server\\share"}));
    EXPECT_EQ(answers.Met(), (std::vector<std::string>{"стартовый путь", "velkoran"}));
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "File not found.");
    EXPECT_TRUE(answers.Boxes()[0].stop_icon);
    EXPECT_EQ(folder_after_gone, start_.Path("sub"));
    EXPECT_EQ(drive_after_gone, gone);
    EXPECT_EQ(folder_back_on_root, start_.Path("sub"));
}

// ". ." sets the log path only when confirmed; the box shows the dialog's name either way,
// and the path survives the other windows.
TEST_F(CommandsTest, LogPathButtonChoosesTheLog) {
    start_.File("one.bin", Image("V1"));
    const WindowSession program(start_.Root(), home_.Root());
    ModalAnswers answers;
    seam::Click(*Form1->Button4);
    EXPECT_EQ(Shown(*Form1->Edit1), "");
    EXPECT_EQ(LogPath, DefaultLog(home_.Root()));

    const std::string chosen = start_.Path("chosen.txt");
    answers.ThenFileDialog(chosen);
    seam::Click(*Form1->Button4);
    EXPECT_EQ(LogPath, chosen);
    EXPECT_EQ(Shown(*Form1->Edit1), chosen);

    seam::Type(*Form1->Edit1, start_.Path("typed.txt"));
    seam::Choose(*Form1->N1);
    seam::Click(*Form1->Button2);
    answers.ThenFileDialog(std::nullopt);
    seam::Click(*Form1->Button4);
    EXPECT_EQ(Shown(*Form1->Edit1), chosen);
    EXPECT_EQ(LogPath, chosen);

    seam::Click(*Form1->Button1);
    EXPECT_EQ(ReadAll(chosen), LogBlock("V1", start_.Path("one.bin")));
    EXPECT_FALSE(std::filesystem::exists(DefaultLog(home_.Root())));
    EXPECT_EQ(answers.Met(), (std::vector<std::string>{"file dialog", "file dialog", "О программе", "стартовый путь",
                                                       "file dialog", "velkoran"}));
}

TEST_F(CommandsTest, LogSwitchEnablesItsFourControls) {
    const WindowSession program(start_.Root(), home_.Root());
    const std::vector<const TControl*> log_controls = {Form1->RadioButton1, Form1->RadioButton2, Form1->Edit1,
                                                       Form1->Button4};
    const auto enabled = [&log_controls] {
        std::vector<bool> states;
        for (const TControl* control : log_controls) states.push_back(control->Enabled());
        return states;
    };
    seam::Click(*Form1->RadioButton2);
    EXPECT_FALSE(Form1->RadioButton1->Checked());

    seam::Click(*Form1->CheckBox1);
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_EQ(enabled(), std::vector<bool>(4, false));
    EXPECT_TRUE(Form1->GroupBox3->Enabled() && Form1->GroupBox4->Enabled());
    // A switched-off choice cannot be changed.
    seam::Click(*Form1->RadioButton1);
    EXPECT_TRUE(Form1->RadioButton2->Checked());

    seam::Click(*Form1->CheckBox1);
    EXPECT_EQ(enabled(), std::vector<bool>(4, true));
    EXPECT_FALSE(Form1->RadioButton1->Checked());
    EXPECT_TRUE(Form1->RadioButton2->Checked());
    EXPECT_EQ(LogPath, DefaultLog(home_.Root()));
}

// The program's own setting of the switch raises its click as the user's does.
TEST_F(CommandsTest, TheSwitchSetByTheProgramActsAsAClick) {
    const WindowSession program(start_.Root(), home_.Root());
    Form1->CheckBox1->SetChecked(false);
    EXPECT_FALSE(Form1->Button4->Enabled());
    Form1->CheckBox1->SetChecked(true);
    EXPECT_TRUE(Form1->Button4->Enabled());
}

TEST_F(CommandsTest, AboutWindowLeavesTheMainWindowAsItWas) {
    const WindowSession program(start_.Root(), home_.Root());
    ModalAnswers answers;
    answers.ThenFileDialog(start_.Path("chosen.dat"));
    seam::Click(*Form1->Button3);
    seam::Click(*Form1->RadioButton2);
    const std::string label = Shown(*Form1->Label1);

    bool shown_during = false;
    answers.Then(*Form3, [&] { shown_during = Form3->Visible(); });
    seam::Choose(*Form1->N1);
    EXPECT_TRUE(shown_during);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(answers.Met(), (std::vector<std::string>{"file dialog", "О программе"}));
    EXPECT_EQ(Application->ActiveForm(), Form1);
    EXPECT_EQ(Shown(*Form1->Label1), label);
    EXPECT_FALSE(DirMode);
    EXPECT_TRUE(Form1->RadioButton2->Checked());
}

}  // namespace

}  // namespace velkoran::fixtures
