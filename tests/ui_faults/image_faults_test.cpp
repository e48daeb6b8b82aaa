// Images that cannot be read, met by a walk in the main window: the error report the user
// sees, the blocks kept in the memo and the log, and a next run that works.
#include <QTest>
#include <filesystem>
#include <optional>

#include "system/whole_file.h"
#include "window_fault_support.h"

namespace velkoran::fixtures {

namespace fs = std::filesystem;

class WindowImageFaults : public QObject {
    Q_OBJECT

    // Four readable images in "fw" and a fifth made by `make`, listed amid them.
    static std::string FillFw(const FaultSession& s, const std::function<void(const std::string&)>& make) {
        for (const char* name : {"a.bin", "b.bin", "c.bin", "d.bin"}) s.Tree().File(std::string("fw/") + name, Image("V1"));
        return PlaceAmidImages(s.Fw(), "bad", make);
    }

    // The run ended at `bad` with `report`; once `bad` is gone, the next run reads them all.
    static void ExpectRunEndedAt(FaultSession& s, const std::string& bad, const std::string& report,
                                 const std::function<void()>& repair) {
        const std::vector<std::string> before = ImagesBefore(ListedImages(s.Fw()), bad);
        QCOMPARE(PressScan(s.Answers()), FailedRun(report));
        QCOMPARE(MemoText(), MemoBlocks(before, "V1"));
        QCOMPARE(LogOf(s.Log()), LogBlocks(before, "V1"));

        repair();
        const std::vector<std::string> all = ListedImages(s.Fw());
        QCOMPARE(PressScan(s.Answers()), CompletedRun());
        QCOMPARE(MemoText(), MemoBlocks(before, "V1") + MemoBlocks(all, "V1"));
        QCOMPARE(LogOf(s.Log()), LogBlocks(before, "V1") + LogBlocks(all, "V1"));
    }

private slots:
    void unopenableLinkEndsTheRun_data() {
        QTest::addColumn<QString>("target");  // empty: the link's own name
        QTest::addColumn<QString>("reason");
        QTest::newRow("dangling") << "nowhere" << "No such file or directory";
        QTest::newRow("onto itself") << "" << "Too many levels of symbolic links";
    }
    void unopenableLinkEndsTheRun() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        FaultSession s;
        const std::string bad = FillFw(s, [&target](const std::string& path) {
            fs::create_symlink(target.isEmpty() ? fs::path(path).filename() : fs::path(target.toStdString()), path);
        });
        ExpectRunEndedAt(s, bad, "Cannot open file \"" + bad + "\". " + reason.toStdString() + ".",
                         [&bad] { fs::remove(bad); });
    }

    void shortReadEndsTheRun() {
        FaultSession s;
        const std::string longer = Image("V1") + std::string(100, '_');
        const std::string bad = FillFw(
            s, [&](const std::string& path) { s.Tree().File("fw/" + fs::path(path).filename().string(), longer); });
        LimitWholeFileReadsForTesting(static_cast<std::int64_t>(Image("V1").size()) + 16);
        ExpectRunEndedAt(s, bad, "Stream read error.", [] { LimitWholeFileReadsForTesting(std::nullopt); });
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::WindowImageFaults)
#include "image_faults_test.moc"
