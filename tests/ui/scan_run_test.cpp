// SCAN through Qt's real widgets: activation events, keys and focus, Qt's file dialog, and
// the memo and the main window's close box in the middle of a walk. What a run does is
// checked through the control layer in tests/window_behaviour, and runs that end in a
// failure by the window fault tests there.
#include <QAbstractScrollArea>
#include <QMessageBox>
#include <QTimer>
#include <map>
#include <set>
#include <sstream>

#include "real_modal_windows.h"
#include "controls/application.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "scan/report_log.h"
#include "scan/version_text.h"
#include "support/temp_tree.h"
#include "ui/Unit2.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

const std::string kCompletionText = "_             ГОТОВА!!!!!!               _";

// Keeps the window system's activation events from the program's windows.
class SwallowActivation : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The memo as three-line blocks, each block's third line being the path.
std::vector<std::string> ReportedPaths() {
    const std::vector<std::string> lines = Lines(Shown(*Form1->Memo1));
    std::vector<std::string> paths;
    for (std::size_t i = 2; i < lines.size(); i += 3) paths.push_back(lines[i]);
    return paths;
}

void CheckCompletionMessage(const ShownModal& shown) {
    QCOMPARE(shown.kind, std::string("QMessageBox"));
    QCOMPARE(shown.caption, std::string("velkoran"));
    QCOMPARE(shown.text, kCompletionText);
    QCOMPARE(shown.icon, int(QMessageBox::NoIcon));
    QCOMPARE(shown.buttons, std::vector<std::string>{"OK"});
    QCOMPARE(shown.default_button, std::string("OK"));
    QCOMPARE(shown.escape_button, std::string("OK"));
}

}  // namespace

class ScanRunTest : public QObject {
    Q_OBJECT

private slots:
    // The defaults come with the main window's first showing, even where the window system
    // sends no activation, and never again in the run.
    void startUpDefaults() {
        TempTree home;
        TempTree start;
        SwallowActivation swallow;
        qApp->installEventFilter(&swallow);
        const ProgramSession program(start.Root(), home.Root());
        qApp->removeEventFilter(&swallow);

        QVERIFY(DirMode);
        QCOMPARE(LogPath, home.Root() + "/log.txt");
        QCOMPARE(Shown(*Form1->Edit1), LogPath);
        QCOMPARE(Shown(*Form1->Label1), std::string());
        QCOMPARE(Shown(*Form1->Label2), std::string());
        QCOMPARE(Form2->DirectoryListBox1->Directory(), start.Root());
        QCOMPARE(WidgetOf(*Form1)->focusWidget(), WidgetOf(*Form1->Button1));

        Form1->OpenDialog1->AnswerNextExecuteForTesting(start.Path("chosen.dat"));
        Click(*Form1->Button3);
        Form1->SaveDialog1->AnswerNextExecuteForTesting(home.Path("chosen.txt"));
        Click(*Form1->Button4);
        const std::string chosen = MainWindowState();
        // As if the window system had lost track of the active window and activated the
        // main window anew.
        Application->SetActiveForm(nullptr);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(WidgetOf(*Form1), &activation);
        QCOMPARE(MainWindowState(), chosen);
    }

    // SCAN has the focus after start-up, so Space starts it, on the folder the program was
    // started in.
    void folderScanOfTheStartFolder() {
        TempTree home;
        TempTree start;
        const std::map<std::string, std::string> versions = {
            {start.File("one.bin", Image("V1")), "V1"},
            {start.File("Прошивки/two.bin", Image("V2")), "V2"},
            {start.File("deep/er/three.bin", "no marker here"), std::string(kNoDataText)},
        };
        start.File("notes.txt", Image("T"));
        start.File("UPPER.BIN", Image("U"));
        const ProgramSession program(start.Root(), home.Root());
        ModalAnswers answers;
        std::string status_during, memo_at_message, status_at_message;
        bool scan_enabled_during = true;
        const WhenMemoHas during(3, [&] {
            status_during = Shown(*Form1->Label2);
            scan_enabled_during = Form1->Button1->Enabled();
        });
        answers.Then([&](QWidget* box) {
            memo_at_message = Shown(*Form1->Memo1);
            status_at_message = Shown(*Form1->Label2);
            ClickOk(box);
        });

        QTest::keyClick(WidgetOf(*Form1)->focusWidget(), Qt::Key_Space);

        const std::vector<std::string> paths = ReportedPaths();
        QCOMPARE(std::set<std::string>(paths.begin(), paths.end()).size(), versions.size());
        std::string memo;
        std::string log;
        for (const std::string& path : paths) {
            QVERIFY2(versions.count(path) == 1, path.c_str());
            memo += MemoBlock(versions.at(path), path);
            log += LogBlock(versions.at(path), path);
        }
        QCOMPARE(Shown(*Form1->Memo1) + "\n", memo);
        QCOMPARE(ReadAll(LogPath), log);
        QCOMPARE(status_during, std::string("Операция в процессе . . . . . ."));
        QVERIFY(!scan_enabled_during);
        QCOMPARE(answers.Shown().size(), std::size_t{1});
        CheckCompletionMessage(answers.Shown()[0]);
        QCOMPARE(memo_at_message, Shown(*Form1->Memo1));
        QCOMPARE(status_at_message, std::string("OK"));
        QVERIFY(Form1->Button1->Enabled());
        QCOMPARE(WidgetOf(*Form1)->focusWidget(), WidgetOf(*Form1->Button1));
    }

    // Chosen through Qt's own file dialog; the name need not end in ".bin". The new-log
    // choice empties the log first.
    void singleFileScanOfAChosenFile() {
        TempTree home;
        TempTree start;
        const std::string image = start.File("image.dat", Image("V9"));
        home.File("log.txt", "earlier run\r\n");
        const ProgramSession program(start.Root(), home.Root());
        ModalAnswers answers;
        answers.Then(TypeIntoFileDialog(image));
        Click(*Form1->Button3);
        QVERIFY(!DirMode);
        QCOMPARE(Shown(*Form1->Label1), image);

        Click(*Form1->RadioButton2);
        Click(*Form1->Button1);
        QCOMPARE(Shown(*Form1->Memo1) + "\n", MemoBlock("V9", image));
        QCOMPARE(ReadAll(home.Path("log.txt")), LogBlock("V9", image));
        QCOMPARE(Shown(*Form1->Label2), std::string("OK"));
        QCOMPARE(answers.Shown().size(), std::size_t{2});
        QCOMPARE(answers.Shown()[0].kind, std::string("QFileDialog"));
        CheckCompletionMessage(answers.Shown()[1]);
    }

    // Keys typed during a walk reach the memo only once the user has put the focus there;
    // at the end the focus is back on SCAN.
    void keysDuringAWalkGoWhereTheUserPutTheFocus() {
        TempTree home;
        TempTree start;
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) start.File(name, Image("V"));
        const ProgramSession program(start.Root(), home.Root());
        ModalAnswers answers;
        // Through the window, as the window system delivers keys: to the focused control.
        // Keys whose characters no path or version text here holds.
        const auto type = [](auto key) { QTest::keyClick(WidgetOf(*Form1)->windowHandle(), key); };
        const WhenMemoHas after_first_block(3, [&] {
            type('#');
            type(Qt::Key_Return);
        });
        const WhenMemoHas after_second_block(6, [&] {
            QTest::mouseClick(WidgetOf(*Form1->Memo1)->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                              Qt::LeftButton);
            type('%');
        });
        const auto scan_has_focus = [] { return WidgetOf(*Form1)->focusWidget() == WidgetOf(*Form1->Button1); };
        QVERIFY(scan_has_focus());
        type(Qt::Key_Return);

        QCOMPARE(answers.Shown().size(), std::size_t{1});
        const std::string memo = Shown(*Form1->Memo1);
        QVERIFY2(memo.find('#') == std::string::npos, memo.c_str());
        QVERIFY2(memo.find('%') != std::string::npos, memo.c_str());
        QVERIFY(scan_has_focus());
    }

    // Keys typed into the memo while a walk adds blocks land where the caret is; the blocks
    // still follow the last line, and undo takes back the typing alone.
    void typingIntoTheMemoDuringAWalk() {
        TempTree home;
        TempTree start;
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) start.File(name, Image("V"));
        const ProgramSession program(start.Root(), home.Root());
        ModalAnswers answers;
        auto* memo = static_cast<QAbstractScrollArea*>(WidgetOf(*Form1->Memo1));
        const WhenMemoHas after_first_block(3, [memo] {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
            QTest::keyClicks(memo, "x");
        });
        Click(*Form1->Button1);

        const TStrings& lines = Form1->Memo1->Lines();
        const std::string separator(kSeparatorLine);
        QCOMPARE(lines.Count(), 9);
        QCOMPARE(lines[0], "x" + separator);
        QCOMPARE(lines[3], separator);
        QCOMPARE(lines[6], separator);
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lines[0], separator);
        QCOMPARE(lines.Count(), 9);
    }

    // The program ends only once the walk is over: every image still reaches the memo and
    // the log, and no message box opens over a window that is gone.
    void closingTheWindowDuringAWalkLetsTheRunFinishQuietly() {
        TempTree home;
        TempTree start;
        std::vector<std::string> images;
        for (const char* name : {"a/1.bin", "a/2.bin", "b/3.bin"}) images.push_back(start.File(name, Image("V")));
        const ProgramSession program(start.Root(), home.Root());
        ModalAnswers answers;
        const WhenMemoHas after_first_block(3, [] { CloseWindow(WidgetOf(*Form1)); });
        Click(*Form1->Button1);

        QVERIFY(answers.Shown().empty());
        QVERIFY(Application->Terminated());
        QVERIFY(!WidgetOf(*Form1)->isVisible());
        const std::vector<std::string> paths = ReportedPaths();
        QCOMPARE(std::set<std::string>(paths.begin(), paths.end()), std::set<std::string>(images.begin(), images.end()));
        QCOMPARE(paths.size(), images.size());
        std::string log;
        for (const std::string& path : paths) log += LogBlock("V", path);
        QCOMPARE(ReadAll(LogPath), log);
        QCOMPARE(Shown(*Form1->Label2), std::string("OK"));
        QVERIFY(!LogFile.IsOpen());
    }

    // The program's event loop, which a closed main window ends, ends only after the scan
    // running at that moment has finished and closed its log.
    void eventLoopEndsOnceTheWalkDuringWhichTheWindowClosedIsOver() {
        TempTree home;
        TempTree start;
        const std::string first = start.File("a/1.bin", Image("V"));
        const std::string second = start.File("b/2.bin", Image("V"));
        const ProgramSession program(start.Root(), home.Root());
        const std::string log_path = LogPath;
        ModalAnswers answers;
        const WhenMemoHas after_first_block(3, [] { CloseWindow(WidgetOf(*Form1)); });
        QTimer::singleShot(0, [] { Click(*Form1->Button1); });
        Application->Run();

        QCOMPARE(Form1, nullptr);
        QVERIFY(answers.Shown().empty());
        const std::string log = ReadAll(log_path);
        QVERIFY2(log == LogBlock("V", first) + LogBlock("V", second) || log == LogBlock("V", second) + LogBlock("V", first),
                 log.c_str());
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::ScanRunTest)
#include "scan_run_test.moc"
