// The desktop program started inside the test process as main() starts it, and the ways a
// test reaches its real widgets: clicks, what they show, the scan's results.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <functional>
#include <string>

#include "controls/control.h"
#include "support/report_blocks.h"

namespace velkoran::fixtures {

class ProgramSession {
public:
    // Starts in `start_folder` (the folder list begins on the current folder) with $HOME at
    // `home` (the default log goes there), and shows the main window.
    ProgramSession(const std::string& start_folder, const std::string& home);
    // Destroys the windows and goes back to the folder the test process was in.
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

private:
    std::string previous_folder_;
};

// A left click in the middle of the control's widget.
void Click(const TControl& control);
// What the control's widget shows: a button's, check box's or label's text, a group box's
// title, an edit box's or memo's text; UTF-8.
std::string Shown(const TControl& control);

// Runs `action` once, from the first event pump that finds at least `lines` lines in the
// memo: during a folder walk, that is just before the entry after the one that added them.
class WhenMemoHas : public QObject {
public:
    WhenMemoHas(int lines, std::function<void()> action);
};

// The same block as the memo shows it, each line followed by "\n".
std::string MemoBlock(const std::string& version, const std::string& path);

// The main window's state that a command may change, as one text, so that a comparison
// shows what changed.
std::string MainWindowState();

// "Операция в процессе . . . . . ." in Windows-1251.
std::string InProgressText();

}  // namespace velkoran::fixtures

// So that a failed comparison of two byte strings shows them.
template <>
inline char* QTest::toString(const std::string& text) {
    return QTest::toPrettyCString(text.data(), static_cast<qsizetype>(text.size()));
}

// A test program's main(): headless unless told otherwise, at the layout's 96 dots per inch.
#define VELKORAN_WINDOW_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv) {                                                     \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                \
        QApplication application(argc, argv);                                             \
        TestClass test;                                                                   \
        return QTest::qExec(&test, argc, argv);                                           \
    }
