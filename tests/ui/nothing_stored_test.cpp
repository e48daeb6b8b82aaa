// The program keeps no settings between runs: its file dialogs and a scan leave no file
// behind but the log. A program of its own, so that no earlier test has fixed where the
// toolkit would keep settings before this one points it at a fresh home.
#include <QFileDialog>
#include <cstdlib>
#include <filesystem>

#include "qt_user.h"
#include "real_modal_windows.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "ui/search.h"

namespace velkoran::fixtures {

class NothingStoredTest : public QObject {
    Q_OBJECT

private slots:
    void dialogsAndAScanWriteNothingButTheLog() {
        TempTree home;
        TempTree start;
        start.File("a.bin", Image("V1"));
        ::unsetenv("XDG_CONFIG_HOME");  // so that the settings would go below $HOME
        {
            const WindowSession program(start.Root(), home.Root());
            RealModalWindows windows;
            windows.Then(CancelFileDialog);
            windows.Then(TypeIntoFileDialog(start.Path("a.bin")));
            Click(*Form1->Button4);
            Click(*Form1->Button3);
            Click(*Form1->Button1);
            QCOMPARE(WidgetText(*Form1->Label2), std::string("OK"));
        }
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Root()))
            written.push_back(entry.path().string());
        QCOMPARE(written, std::vector<std::string>{home.Path("log.txt")});
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::NothingStoredTest)
#include "nothing_stored_test.moc"
