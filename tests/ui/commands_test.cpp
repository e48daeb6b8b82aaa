// The main window's commands other than SCAN, through Qt's real widgets: the folder list's
// clicks and keys, the drive selector's keys, and Qt's own file dialog as ". ." sets it up.
// What the commands do is checked through the control layer in tests/window_behaviour.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "controls_testing/modal_answers.h"
#include "controls_testing/user.h"
#include "system_testing/drives.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "real_modal_windows.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "ui/Unit2.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

QListWidget* FolderList() { return static_cast<QListWidget*>(WidgetOf(*Form2->DirectoryListBox1)); }

std::vector<std::string> FolderLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < FolderList()->count(); ++i) lines.push_back(FolderList()->item(i)->text().toStdString());
    return lines;
}

QPoint LineCentre(const QString& text) {
    const QList<QListWidgetItem*> found = FolderList()->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? FolderList()->visualItemRect(found.front()).center() : QPoint(-1, -1);
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<TempTree>();
        start_ = std::make_unique<TempTree>();
    }
    void cleanup() {
        SetDrivesForTesting(std::nullopt);
        start_.reset();
        home_.reset();
    }

    // The list shows the layer's lines. A single click only selects a line; a double click
    // or Enter opens it; Escape does not close the window, which has no cancel button; the
    // real OK button closes it. The list's current line on the next showing is the folder.
    void folderListClicksAndKeys() {
        start_->Folder("sub/deeper");
        start_->Folder("Other");
        const WindowSession program(start_->Root(), home_->Root());
        seam::ModalAnswers answers;
        // A cancelled FILE: only the OK button brings folder mode back.
        seam::Click(*Form1->Button3);
        std::vector<std::string> lines_shown, lines_held;
        std::string after_single_click, after_double_click, after_enter;
        bool open_after_escape = false;
        answers.Then(*Form2, [&] {
            lines_shown = FolderLines();
            lines_held = seam::LineTexts(*Form2->DirectoryListBox1);
            QTest::mouseClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            after_single_click = Form2->DirectoryListBox1->Directory();
            QTest::mouseDClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("sub")));
            after_double_click = Form2->DirectoryListBox1->Directory();
            QTest::mouseClick(FolderList()->viewport(), Qt::LeftButton, {}, LineCentre(QStringLiteral("deeper")));
            QTest::keyClick(FolderList(), Qt::Key_Return);
            after_enter = Form2->DirectoryListBox1->Directory();
            QTest::keyClick(FolderList(), Qt::Key_Escape);
            open_after_escape = WidgetOf(*Form2)->isVisible();
            Click(*Form2->Button1);
        });
        Click(*Form1->Button2);

        QCOMPARE(lines_shown, lines_held);
        QCOMPARE(after_single_click, start_->Root());
        QCOMPARE(after_double_click, start_->Path("sub"));
        QCOMPARE(after_enter, start_->Path("sub/deeper"));
        QVERIFY(open_after_escape);
        QVERIFY(DirMode);

        QString current_on_reopening;
        answers.Then(*Form2, [&] { current_on_reopening = FolderList()->currentItem()->text(); });
        Click(*Form1->Button2);
        QCOMPARE(current_on_reopening, QStringLiteral("deeper"));
        QCOMPARE(answers.Met(), (std::vector<std::string>{"file dialog", "стартовый путь", "стартовый путь"}));
    }

    // The selector shows the layer's items, and its keys pick a drive.
    void driveSelectorKeys() {
        const std::string other = start_->Folder("other");
        SetDrivesForTesting(std::vector<TDrive>{{"/", ""}, {other, "Stick"}});
        const WindowSession program(start_->Root(), home_->Root());
        seam::ModalAnswers answers;
        std::vector<std::string> items_shown, items_held;
        std::string drive_after;
        answers.Then(*Form2, [&] {
            auto* drives = static_cast<QComboBox*>(WidgetOf(*Form2->DriveComboBox1));
            for (int i = 0; i < drives->count(); ++i) items_shown.push_back(drives->itemText(i).toStdString());
            items_held = seam::ItemTexts(*Form2->DriveComboBox1);
            QTest::keyClick(drives, Qt::Key_Down);
            drive_after = Form2->DriveComboBox1->Drive();
        });
        Click(*Form1->Button2);

        QCOMPARE(items_shown, items_held);
        QCOMPARE(drive_after, other);
        QCOMPARE(Form2->DirectoryListBox1->Directory(), other);
    }

    // ". ." hands Qt's save dialog the filter, the default suffix and no overwrite prompt;
    // Cancel changes nothing, a name typed without the suffix gets it, and the next showing
    // opens with the name confirmed.
    void saveDialogAsDotDotSetsItUp() {
        const WindowSession program(start_->Root(), home_->Root());
        RealModalWindows dialogs;
        dialogs.Then(CancelFileDialog);
        Click(*Form1->Button4);
        QCOMPARE(LogPath, DefaultLog(home_->Root()));

        QStringList filters;
        QString suffix;
        bool asks_before_overwriting = true;
        dialogs.Then([&](QWidget* window) {
            const auto* dialog = static_cast<QFileDialog*>(window);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            asks_before_overwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            TypeIntoFileDialog(start_->Path("chosen"))(window);
        });
        Click(*Form1->Button4);
        QCOMPARE(LogPath, start_->Path("chosen.txt"));
        QCOMPARE(filters, QStringList{QStringLiteral("текстовый файл (*.txt)")});
        QCOMPARE(suffix, QStringLiteral("txt"));
        QVERIFY(!asks_before_overwriting);

        QString name_box_on_reopening;
        dialogs.Then([&](QWidget* dialog) {
            name_box_on_reopening = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            CancelFileDialog(dialog);
        });
        Click(*Form1->Button4);
        QCOMPARE(name_box_on_reopening, QStringLiteral("chosen.txt"));
        QCOMPARE(dialogs.Met(), std::size_t{3});
    }

private:
    std::unique_ptr<TempTree> home_;
    std::unique_ptr<TempTree> start_;
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::CommandsTest)
#include "commands_test.moc"
