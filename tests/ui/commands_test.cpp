// The main window's commands other than SCAN, through Qt's real widgets: the folder list's
// clicks and keys, the drive selector's keys, and Qt's own file dialog as ". ." sets it up.
// What the commands do is checked through the control layer in tests/windows.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <filesystem>

#include "modal_answers.h"
#include "system_testing/drives.h"
#include "qt/widget_of.h"
#include "program_session.h"
#include "support/temp_tree.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

QListWidget* FolderList() { return static_cast<QListWidget*>(WidgetOf(*Form2->DirectoryListBox1)); }

QStringList FolderLines() {
    QStringList lines;
    for (int i = 0; i < FolderList()->count(); ++i) lines << FolderList()->item(i)->text();
    return lines;
}

// The text must match exactly one line. Otherwise the point is (-1, -1), outside the viewport, so
// no line is hit by chance; a null point would make QTest click the centre.
QPoint LineCentre(const QString& text) {
    const QList<QListWidgetItem*> found = FolderList()->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? FolderList()->visualItemRect(found.front()).center() : QPoint(-1, -1);
}

// Clicks the place where the menu bar draws the entry, so the bar's own mouse handling is
// exercised and not just the action.
void ChooseAbout() {
    QMenuBar* menu_bar = MenuBarOf(*Form1->MainMenu1);
    QTest::mouseClick(menu_bar, Qt::LeftButton, {}, menu_bar->actionGeometry(ActionOf(*Form1->N1)).center());
}

// The modal windows a test met, in order: the program's own by their captions.
std::vector<std::string> Met(const ModalAnswers& answers) {
    // File dialogs go in under a fixed text in place of their caption, which keeps the expected
    // lists independent of the dialog's title.
    std::vector<std::string> met;
    for (const ShownModal& shown : answers.Shown()) met.push_back(shown.kind == "QFileDialog" ? "file dialog" : shown.caption);
    return met;
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts with two empty folders of its own.
    void init() {
        home_ = std::make_unique<TempTree>();
        start_ = std::make_unique<TempTree>();
    }
    // Qt Test calls this after a failed test too, so a drive list set by one test cannot reach the
    // next.
    void cleanup() {
        SetDrivesForTesting(std::nullopt);
        start_.reset();
        home_.reset();
    }

    // A single click only selects a line; a double click or Enter opens it; OK, neither the
    // default nor the cancel button, means folder mode. The window keeps its folder for the
    // next showing.
    void dirPicksTheStartFolder() {
        start_->Folder("sub/deeper");
        start_->Folder("Other");
        start_->Folder(".hidden");
        const ProgramSession program(start_->Root(), home_->Root());
        Form1->OpenDialog1->AnswerNextExecuteForTesting(std::nullopt);
        Click(*Form1->Button3);

        ModalAnswers answers;
        QStringList lines_at_start;
        std::string after_single_click, after_double_click, after_enter;
        bool open_after_enter_and_escape = false;
        // Queued before the click below, because that click returns only once the modal window has
        // closed. The handler just records values and the checks follow afterwards: a failing
        // QCOMPARE in here would leave the lambda, not the test.
        answers.Then([&](QWidget* window) {
            lines_at_start = FolderLines();
            QTest::mouseClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            after_single_click = Form2->DirectoryListBox1->Directory();
            QTest::mouseDClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            after_double_click = Form2->DirectoryListBox1->Directory();
            // The list now shows the inside of "sub", so "deeper" has a line to select. Enter then
            // opens it, and the Escape after it must leave the window open.
            QTest::mouseClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("deeper")));
            QTest::keyClick(FolderList(), Qt::Key_Return);
            after_enter = Form2->DirectoryListBox1->Directory();
            QTest::keyClick(FolderList(), Qt::Key_Escape);
            open_after_enter_and_escape = window->isVisible();
            Click(*Form2->Button1);
        });
        Click(*Form1->Button2);

        // The list shows each folder on the way to the current one, then its subfolders. A root of
        // "/tmp/velkoran-test-5" splits into "", "tmp" and "velkoran-test-5"; the empty first part
        // stands for "/". "Other" and "sub" follow in that order, and ".hidden" is left out.
        QStringList expected_lines = QString::fromStdString(start_->Root()).split(QLatin1Char('/'));
        expected_lines.front() = QStringLiteral("/");
        QCOMPARE(lines_at_start, expected_lines + QStringList({"Other", "sub"}));
        QCOMPARE(after_single_click, start_->Root());
        QCOMPARE(after_double_click, start_->Path("sub"));
        QCOMPARE(after_enter, start_->Path("sub/deeper"));
        QVERIFY(open_after_enter_and_escape);
        QVERIFY(DirMode);
        QCOMPARE(Shown(*Form1->Label1), start_->Path("sub/deeper"));

        QString current_on_reopening;
        answers.Then([&](QWidget* window) {
            current_on_reopening = FolderList()->currentItem()->text();
            CloseWindow(window);
        });
        Click(*Form1->Button2);
        QCOMPARE(current_on_reopening, QStringLiteral("deeper"));
        // Two modal windows in all, one for each showing, so opening the folders raised no
        // message.
        QCOMPARE(answers.Shown().size(), std::size_t{2});
    }

    // A drive that cannot be entered is reported, and the folder list keeps the folder it
    // had; the selector stays on the drive chosen.
    void driveThatCannotBeEnteredKeepsTheFolder() {
        start_->Folder("sub");
        // Path only builds the name. Nothing is created there, which is what makes this drive
        // impossible to enter.
        const std::string gone = start_->Path("gone");
        SetDrivesForTesting(std::vector<TDrive>{{"/", ""}, {gone, "Stick"}});
        const ProgramSession program(start_->Root(), home_->Root());
        ModalAnswers answers;
        QStringList drive_lines;
        std::string folder_after, drive_after;
        answers.Then([&](QWidget* window) {
            // Moves into "sub" first, so that the folder kept after the failure differs from the
            // one the window opened with.
            QTest::mouseClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            QTest::mouseDClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            auto* drives = static_cast<QComboBox*>(WidgetOf(*Form2->DriveComboBox1));
            for (int i = 0; i < drives->count(); ++i) drive_lines << drives->itemText(i);
            // One step down goes from "/" to the missing drive. The message this raises has no
            // queued answer of its own but is still recorded, as the second modal window.
            QTest::keyClick(drives, Qt::Key_Down);
            folder_after = Form2->DirectoryListBox1->Directory();
            drive_after = Form2->DriveComboBox1->Drive();
            CloseWindow(window);
        });
        Click(*Form1->Button2);

        // A drive without a label is listed by its path alone; a label is added in brackets and in
        // lower case, "Stick" as "[stick]".
        QCOMPARE(drive_lines, QStringList({"/", QString::fromStdString(gone) + " [stick]"}));
        QCOMPARE(Met(answers), (std::vector<std::string>{"стартовый путь", "velkoran"}));
        QCOMPARE(answers.Shown()[1].text, std::string("File not found."));
        QCOMPARE(answers.Shown()[1].icon, int(QMessageBox::Critical));
        QCOMPARE(folder_after, start_->Path("sub"));
        QCOMPARE(drive_after, gone);
    }

    // ". ." sets the log path only when confirmed; the box shows the dialog's name either
    // way. Typing into the box changes nothing, and the path survives the other windows.
    void logPathButtonChoosesTheLog() {
        start_->File("one.bin", Image("V1"));
        const ProgramSession program(start_->Root(), home_->Root());
        ModalAnswers answers;
        // A cancelled dialog leaves the log path at its default in the home folder and the box
        // empty.
        answers.Then(CancelFileDialog);
        Click(*Form1->Button4);
        QCOMPARE(Shown(*Form1->Edit1), std::string());
        QCOMPARE(LogPath, home_->Path("log.txt"));

        QStringList filters;
        QString suffix;
        // Starts as true, the value the check below rejects, so the test also fails if the handler
        // never runs.
        bool asks_before_overwriting = true;
        answers.Then([&](QWidget* window) {
            const auto* dialog = static_cast<QFileDialog*>(window);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            asks_before_overwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // TypeIntoFileDialog returns a handler, which is called here at once with the same
            // window. The name is typed without an extension; the dialog's default suffix turns
            // "chosen" into "chosen.txt".
            TypeIntoFileDialog(start_->Path("chosen"))(window);
        });
        Click(*Form1->Button4);
        const std::string chosen = start_->Path("chosen.txt");
        QCOMPARE(LogPath, chosen);
        QCOMPARE(Shown(*Form1->Edit1), chosen);
        QCOMPARE(filters, QStringList{QStringLiteral("текстовый файл (*.txt)")});
        QCOMPARE(suffix, QStringLiteral("txt"));
        QVERIFY(!asks_before_overwriting);

        // The typed text reaches the box alone. Cancelling the next file dialog puts the dialog's
        // name back into it, and LogPath keeps its value throughout.
        QTest::keyClicks(WidgetOf(*Form1->Edit1), QStringLiteral("/typed.txt"));
        ChooseAbout();
        Click(*Form1->Button2);
        QString name_box_on_reopening;
        answers.Then([&](QWidget* dialog) {
            // "fileNameEdit" is the object name of the name box in Qt's own file dialog; a native
            // dialog would have no such child.
            name_box_on_reopening = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            CancelFileDialog(dialog);
        });
        Click(*Form1->Button4);
        QCOMPARE(name_box_on_reopening, QStringLiteral("chosen.txt"));
        QCOMPARE(Shown(*Form1->Edit1), chosen);
        QCOMPARE(LogPath, chosen);

        // The log's contents show that the chosen path is really used for writing: the block for
        // "one.bin" lands there, and no "log.txt" appears in the home folder.
        Click(*Form1->Button1);
        QCOMPARE(ReadAll(chosen), LogBlock("V1", start_->Path("one.bin")));
        QVERIFY(!std::filesystem::exists(home_->Path("log.txt")));
        // The full order of modal windows: the cancelled and the confirmed file dialog, the two
        // windows opened in between, the reopened file dialog and the closing message.
        QCOMPARE(Met(answers), (std::vector<std::string>{"file dialog", "file dialog", "О программе", "стартовый путь",
                                                         "file dialog", "velkoran"}));
    }

private:
    // Both outlive the ProgramSession, which is a local of each test and is gone before cleanup
    // removes the folders.
    std::unique_ptr<TempTree> home_;
    std::unique_ptr<TempTree> start_;
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::CommandsTest)
#include "commands_test.moc"
