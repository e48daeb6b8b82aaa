// Trees that change or carry hostile names while the main window walks them: a handler
// running inside the walk's event pump that removes a subfolder and adds files, and names
// that are not UTF-8 or hold control bytes.
#include <QTest>
#include <filesystem>

#include "scan/report_log.h"
#include "ui/search.h"
#include "window_fault_support.h"

namespace velkoran::fixtures {

namespace fs = std::filesystem;

class WindowWalkFaults : public QObject {
    Q_OBJECT

private slots:
    void treeChangedInsideTheEventPumpDoesNotStopTheWalk() {
        FaultSession s;
        const std::string top = s.Tree().File("fw/top.bin", Image("V1"));
        const std::string kept = s.Tree().File("fw/a/kept.bin", Image("V1"));
        s.Tree().File("fw/b/gone.bin", Image("V1"));
        const std::string added = s.Fw("a/added.bin"), late = s.Fw("late.bin");
        // Runs before the walk looks at the start folder's first entry: "b" is already
        // listed and is gone when its turn comes, "a" is listed only when entered, and the
        // start folder's own listing has been taken.
        const WhenMemoHas change(0, [&] {
            fs::remove_all(s.Fw("b"));
            s.Tree().File("fw/a/added.bin", Image("V1"));
            s.Tree().File("fw/late.bin", Image("V1"));
        });
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(ReportedPaths(), Sorted({top, kept, added}));
        QCOMPARE(LogOf(s.Log()).replace("\r\n", "\n"), MemoText().toUtf8());

        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(ReportedPaths(3), Sorted({top, late, kept, added}));
    }

    void namesAreShownDecodedAndCannotForgeLines_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");      // in the memo
        QTest::addColumn<QByteArray>("logged");  // in the log
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9.bin") << "caf" + replacement + ".bin"
                                      << QByteArray("caf\xE9.bin");
        QTest::newRow("stray byte after UTF-8") << QByteArray("\xD0\xB0\xFF.bin") << QString::fromUtf8("а") + replacement + ".bin"
                                                << QByteArray("\xD0\xB0\xFF.bin");
        QTest::newRow("Cyrillic UTF-8") << QByteArray("Папка.bin") << QString::fromUtf8("Папка.bin")
                                        << QByteArray("Папка.bin");
        QTest::newRow("carriage return") << QByteArray("cr\rname.bin") << QString("cr\\x0Dname.bin")
                                         << QByteArray("cr\\x0Dname.bin");
        QTest::newRow("tab and escape") << QByteArray("tab\tesc\x1B[31m.bin") << QString("tab\\x09esc\\x1B[31m.bin")
                                        << QByteArray("tab\\x09esc\\x1B[31m.bin");
        QTest::newRow("delete") << QByteArray("del\x7F.bin") << QString("del\\x7F.bin") << QByteArray("del\\x7F.bin");
        const QByteArray separator(kSeparatorLine.data(), static_cast<qsizetype>(kSeparatorLine.size()));
        QTest::newRow("a forged block") << "x\n" + separator + "\nFORGED\nz.bin"
                                        << "x\\x0A" + QString::fromLatin1(separator) + "\\x0AFORGED\\x0Az.bin"
                                        << "x\\x0A" + separator + "\\x0AFORGED\\x0Az.bin";
    }
    void namesAreShownDecodedAndCannotForgeLines() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(QByteArray, logged);
        FaultSession s;
        s.Tree().File("fw/" + name.toStdString(), Image("V1"));
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        const QString fw = QString::fromStdString(s.Fw(""));
        QCOMPARE(MemoText(), QString::fromStdString(std::string(kSeparatorLine)) + "\nV1\n" + fw + shown + "\n");
        QCOMPARE(LogOf(s.Log()), LogBlocks({s.Fw(logged.toStdString())}, "V1"));
        // Read back, the path line is the bytes the log got, whatever the memo shows.
        QCOMPARE(Form1->Memo1->Lines()[2], s.Fw(logged.toStdString()));
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::WindowWalkFaults)
#include "walk_faults_test.moc"
