// The Qt application behind the control layer: set up and taken down; its event loop is
// event_loop.cpp.
#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <cerrno>
#include <memory>

#include "native_text.h"
#include "peers/toolkit.h"

namespace velkoran {

namespace {

std::unique_ptr<QApplication>& OwnQApplication() {
    static std::unique_ptr<QApplication> application;
    return application;
}

// Qt's own file dialog keeps its history, last folder and view state in a settings file
// of Qt's; this program stores nothing between runs, so settings go to a place below a
// device, where no folder can be made and nothing is read or written. Within a run the
// dialogs keep their file name in their components.
void StoreNoSettings() {
    static const QString kNowhere = QStringLiteral("/dev/null/velkoran-keeps-no-settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, kNowhere);
}

}  // namespace

void InitializeToolkit(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        // Qt wants the program's name as the first argument even without a command line.
        static int named_argc = 1;
        static char* named_argv[] = {program_invocation_name, nullptr};
        OwnQApplication() = argc > 0 ? std::make_unique<QApplication>(argc, argv)
                                     : std::make_unique<QApplication>(named_argc, named_argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    StoreNoSettings();
    // Installed, the desktop pairs the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velkoran"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velkoran")));
}

void ShutDownToolkit() { OwnQApplication().reset(); }

std::string ProgramFilePath() { return PathBytes(QCoreApplication::applicationFilePath()); }

}  // namespace velkoran
