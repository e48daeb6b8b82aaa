// The user at Qt's real widgets of the program's windows, which tests start through the
// shared window session (support/window_session.h): clicks, what the widgets show, and the
// main window made active as a desktop makes it.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <string>

#include "controls/control.h"

namespace velkoran::fixtures {

// A left click in the middle of the control's widget.
void Click(const TControl& control);
// What the control's widget shows: a button's, check box's or label's text, a group box's
// title, an edit box's or memo's text; UTF-8.
std::string WidgetText(const TControl& control);

// Whether the main window became active: a desktop activates the window it shows, the
// offscreen platform by a later event.
bool MainWindowActive();

// The main window's state that a command may change, as one text, so that a comparison
// shows what changed.
std::string MainWindowState();

}  // namespace velkoran::fixtures

// So that a failed comparison of two byte strings shows them.
template <>
inline char* QTest::toString(const std::string& text) {
    return QTest::toPrettyCString(text.data(), static_cast<qsizetype>(text.size()));
}

// A test program's main(): headless unless told otherwise, at the layout's 96 dots per inch.
#define VELKORAN_WINDOW_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                               \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                          \
        QApplication application(argc, argv);                                                       \
        TestClass test;                                                                             \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
