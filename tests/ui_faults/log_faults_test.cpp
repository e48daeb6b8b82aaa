// The log failing under the main window: paths where it cannot be opened, a device that
// takes no bytes, and the log switch and path changed by the user in the middle of a walk.
// Each time: what the user is shown, what reached the file, and a next run that works.
#include <QTest>
#include <filesystem>

#include "system/text_file.h"
#include "ui/search.h"
#include "window_fault_support.h"

namespace velkoran::fixtures {

namespace fs = std::filesystem;

class WindowLogFaults : public QObject {
    Q_OBJECT

    static std::vector<std::string> FillFw(const FaultSession& s, int images) {
        for (int i = 0; i < images; ++i) s.Tree().File("fw/" + std::string(1, static_cast<char>('a' + i)) + ".bin", Image("V1"));
        return ListedImages(s.Fw());
    }

private slots:
    void unusableLogEndsTheRun_data() {
        QTest::addColumn<QString>("log");  // "{fw}" stands for the start folder
        QTest::addColumn<bool>("newLog");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("blocksShown");
        for (const bool new_log : {false, true}) {
            const char* choice = new_log ? "new log" : "append";
            QTest::addRow("in a missing folder, %s", choice) << "{fw}/missing/log.txt" << new_log << 2 << "Invalid filename." << 0;
            QTest::addRow("a folder, %s", choice) << "{fw}" << new_log << 2 << "File access denied." << 0;
        }
        // One block fits the 128-byte buffer, so only the close writes; the second block
        // overflows it while being written, and the third image is never reached.
        QTest::newRow("/dev/full, at close") << "/dev/full" << false << 1 << "Disk full." << 1;
        QTest::newRow("/dev/full, buffer full") << "/dev/full" << true << 3 << "Disk full." << 2;
    }
    void unusableLogEndsTheRun() {
        QFETCH(QString, log);
        QFETCH(bool, newLog);
        QFETCH(int, images);
        QFETCH(QString, report);
        QFETCH(int, blocksShown);
        FaultSession s;
        const std::vector<std::string> listed = FillFw(s, images);
        QVERIFY(LogBlocks({listed[0]}, "V1").size() < static_cast<qsizetype>(TextFile::kBufferSize));
        QVERIFY(LogBlocks({listed[0], listed[0]}, "V1").size() > static_cast<qsizetype>(TextFile::kBufferSize));
        ChooseLog(log.replace(QStringLiteral("{fw}"), QString::fromStdString(s.Fw())).toStdString());
        if (newLog) Click(*Form1->RadioButton2);

        const std::vector<std::string> shown(listed.begin(), listed.begin() + blocksShown);
        QCOMPARE(PressScan(s.Answers()), FailedRun(report.toStdString()));
        QCOMPARE(MemoText(), MemoBlocks(shown, "V1"));
        QVERIFY(!fs::exists(s.Fw("missing")));
        QVERIFY(fs::is_directory(s.Fw()));

        ChooseLog(s.Log());
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(MemoText(), MemoBlocks(shown, "V1") + MemoBlocks(listed, "V1"));
        QCOMPARE(LogOf(s.Log()), LogBlocks(listed, "V1"));
    }

    void switchTurnedOnMidWalkFailsAtTheNextImage() {
        FaultSession s;
        const std::vector<std::string> listed = FillFw(s, 2);
        Click(*Form1->CheckBox1);
        QVERIFY(!Form1->CheckBox1->Checked());
        // The log was not opened at the start of the run, so the first block it is asked to
        // take meets a closed file.
        const WhenMemoHas turn_on(0, [] { Click(*Form1->CheckBox1); });
        QCOMPARE(PressScan(s.Answers()), FailedRun("I/O error 105."));
        QCOMPARE(MemoText(), MemoBlocks({listed[0]}, "V1"));
        QVERIFY(!fs::exists(s.Log()));

        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(MemoText(), MemoBlocks({listed[0]}, "V1") + MemoBlocks(listed, "V1"));
        QCOMPARE(LogOf(s.Log()), LogBlocks(listed, "V1"));
    }

    void logMovedOrSwitchedOffMidWalkKeepsEveryLineWritten_data() {
        QTest::addColumn<bool>("moveLog");
        QTest::addColumn<bool>("switchOff");
        // The open log keeps taking blocks while the switch stays on, whatever the path says.
        QTest::newRow("path changed") << true << false;
        QTest::newRow("switch turned off") << false << true;
        QTest::newRow("both") << true << true;
    }
    void logMovedOrSwitchedOffMidWalkKeepsEveryLineWritten() {
        QFETCH(bool, moveLog);
        QFETCH(bool, switchOff);
        FaultSession s;
        const std::vector<std::string> listed = FillFw(s, 4);
        const std::string moved = s.Tree().Path("moved.txt");
        const WhenMemoHas change(3, [&] {
            if (moveLog) ChooseLog(moved);
            if (switchOff) Click(*Form1->CheckBox1);
        });
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(MemoText(), MemoBlocks(listed, "V1"));
        const QByteArray first_log = LogBlocks(switchOff ? std::vector<std::string>{listed[0]} : listed, "V1");
        QCOMPARE(LogOf(s.Log()), first_log);
        QVERIFY(!fs::exists(moved));

        // The next run opens the log where the path now points.
        if (switchOff) Click(*Form1->CheckBox1);
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(LogOf(moveLog ? moved : s.Log()), (moveLog ? QByteArray() : first_log) + LogBlocks(listed, "V1"));
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::WindowLogFaults)
#include "log_faults_test.moc"
