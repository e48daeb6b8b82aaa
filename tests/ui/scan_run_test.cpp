// SCAN through Qt's real widgets: activation events, keys and focus, Qt's file dialog, and
// the memo and the main window's close box in the middle of a walk. What a run does is
// checked through the control layer in tests/window_behaviour, and runs that end in a
// failure by the window fault tests there.
#include <QAbstractScrollArea>
#include <QTimer>

#include "controls/application.h"
#include "controls_testing/modal_answers.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "real_modal_windows.h"
#include "scan/report_log.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

// Keeps the window system's activation events from the program's windows.
class SwallowActivation : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

bool ScanHasFocus() { return WidgetOf(*Form1)->focusWidget() == WidgetOf(*Form1->Button1); }

}  // namespace

class ScanRunTest : public QObject {
    Q_OBJECT

private slots:
    // The defaults come with the main window's first showing, even where the window system
    // sends no activation, and never again in the run: what the user chose by real clicks
    // stays.
    void defaultsComeWithTheFirstShowingOnly() {
        TempTree home;
        TempTree start;
        SwallowActivation swallow;
        qApp->installEventFilter(&swallow);
        const WindowSession program(start.Root(), home.Root());
        QVERIFY(MainWindowActive());
        qApp->removeEventFilter(&swallow);
        QCOMPARE(WidgetText(*Form1->Edit1), DefaultLog(home.Root()));
        QVERIFY(ScanHasFocus());

        seam::ModalAnswers answers;
        answers.ThenFileDialog(start.Path("chosen.dat"));
        Click(*Form1->Button3);
        answers.ThenFileDialog(home.Path("chosen.txt"));
        Click(*Form1->Button4);
        Click(*Form1->RadioButton2);
        QVERIFY(Form1->RadioButton2->Checked());
        const std::string chosen = MainWindowState();
        // As if the window system had lost track of the active window and activated the
        // main window anew.
        Application->SetActiveForm(nullptr);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(WidgetOf(*Form1), &activation);
        QCOMPARE(MainWindowState(), chosen);
    }

    // SCAN has the focus after start-up, so Space starts it; when the completion message
    // shows, the memo's widget shows every line and the status label says so; the focus
    // is back on SCAN afterwards.
    void spaceStartsAScanThatEndsOnScreen() {
        TempTree home;
        TempTree start;
        for (const char* name : {"one.bin", "deep/er/two.bin", "three.bin"}) start.File(name, Image("V"));
        const WindowSession program(start.Root(), home.Root());
        QVERIFY(MainWindowActive());
        RealModalWindows boxes;
        std::string memo_at_message, status_at_message;
        boxes.Then([&](QWidget* box) {
            memo_at_message = WidgetText(*Form1->Memo1);
            status_at_message = WidgetText(*Form1->Label2);
            ClickOk(box);
        });

        QTest::keyClick(WidgetOf(*Form1)->focusWidget(), Qt::Key_Space);

        QCOMPARE(boxes.Met(), std::size_t{1});
        QCOMPARE(memo_at_message + "\n", Shown(*Form1->Memo1));
        QCOMPARE(Form1->Memo1->Lines().Count(), 9);
        QCOMPARE(status_at_message, std::string("OK"));
        QVERIFY(ScanHasFocus());
    }

    // Qt's own open dialog: the name typed is the file chosen, whatever its ending.
    void openDialogChoosesTheTypedFile() {
        TempTree home;
        TempTree start;
        const std::string image = start.File("image.dat", Image("V9"));
        const WindowSession program(start.Root(), home.Root());
        RealModalWindows dialogs;
        dialogs.Then(TypeIntoFileDialog(image));
        Click(*Form1->Button3);
        QVERIFY(!DirMode);
        QCOMPARE(WidgetText(*Form1->Label1), image);
        QCOMPARE(dialogs.Met(), std::size_t{1});
    }

    // Keys typed during a walk reach the memo only once the user has put the focus there;
    // at the end the focus is back on SCAN.
    void keysDuringAWalkGoWhereTheUserPutTheFocus() {
        TempTree home;
        TempTree start;
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) start.File(name, Image("V"));
        const WindowSession program(start.Root(), home.Root());
        QVERIFY(MainWindowActive());
        seam::ModalAnswers answers;
        // Through the window, as the window system delivers keys: to the focused control.
        // Keys whose characters no path or version text here holds.
        const auto type = [](auto key) { QTest::keyClick(WidgetOf(*Form1)->windowHandle(), key); };
        WhenMemoHas(answers, 3, [&] {
            type('#');
            type(Qt::Key_Return);
        });
        WhenMemoHas(answers, 6, [&] {
            QTest::mouseClick(WidgetOf(*Form1->Memo1)->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                              Qt::LeftButton);
            type('%');
        });
        QVERIFY(ScanHasFocus());
        type(Qt::Key_Return);

        QCOMPARE(answers.Boxes().size(), std::size_t{1});
        const std::string memo = WidgetText(*Form1->Memo1);
        QVERIFY2(memo.find('#') == std::string::npos, memo.c_str());
        QVERIFY2(memo.find('%') != std::string::npos, memo.c_str());
        QVERIFY(ScanHasFocus());
    }

    // Keys typed into the memo while a walk adds blocks land where the caret is; the blocks
    // still follow the last line, and undo takes back the typing alone.
    void typingIntoTheMemoDuringAWalk() {
        TempTree home;
        TempTree start;
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) start.File(name, Image("V"));
        const WindowSession program(start.Root(), home.Root());
        QVERIFY(MainWindowActive());
        seam::ModalAnswers answers;
        auto* memo = static_cast<QAbstractScrollArea*>(WidgetOf(*Form1->Memo1));
        WhenMemoHas(answers, 3, [memo] {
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

    // The program's event loop, which a closed main window ends, ends only after the scan
    // running at that moment has finished and closed its log.
    void eventLoopEndsOnceTheWalkDuringWhichTheWindowClosedIsOver() {
        TempTree home;
        TempTree start;
        const std::string first = start.File("a/1.bin", Image("V"));
        const std::string second = start.File("b/2.bin", Image("V"));
        const WindowSession program(start.Root(), home.Root());
        const std::string log_path = LogPath;
        seam::ModalAnswers answers;
        WhenMemoHas(answers, 3, [] { CloseWindow(WidgetOf(*Form1)); });
        QTimer::singleShot(0, [] { Click(*Form1->Button1); });
        Application->Run();

        QCOMPARE(Form1, nullptr);
        QVERIFY(answers.Met().empty());
        const std::string log = ReadAll(log_path);
        QVERIFY2(
            log == LogBlock("V", first) + LogBlock("V", second) || log == LogBlock("V", second) + LogBlock("V", first),
            log.c_str());
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::ScanRunTest)
#include "scan_run_test.moc"
