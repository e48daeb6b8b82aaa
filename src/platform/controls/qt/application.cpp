#include "controls/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <cerrno>
#include <memory>

#include "control_peer.h"
#include "controls/memo.h"
#include "qt_text.h"

namespace velkoran {

namespace {

TApplication the_application;

std::unique_ptr<QApplication>& OwnQApplication() {
    static std::unique_ptr<QApplication> application;
    return application;
}

// The program file's name without its folder, cut at its first ".", every character
// after the first in lower case.
std::string TitleOfProgramFile(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return PathBytes(name);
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

TApplication* const Application = &the_application;

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) OwnQApplication() = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    StoreNoSettings();
    // Installed, the desktop pairs the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velkoran"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velkoran")));
    title_ = TitleOfProgramFile(QCoreApplication::applicationFilePath());
    terminated_ = false;
    active_form_ = nullptr;
}

void TApplication::Initialize() {
    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    Initialize(argc, argv);
}

void TApplication::AddForm(TForm* form, std::function<void()> clear_reference) {
    forms_.push_back({form, std::move(clear_reference)});
}

void TApplication::Run() {
    if (MainForm() == nullptr) return;
    running_ = true;
    MainForm()->Show();
    if (!terminated_) QApplication::exec();
    running_ = false;
    DestroyForms();
    // Ended here, before the exit handlers tear down Qt's own globals under it.
    OwnQApplication().reset();
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        CreatedForm last = std::move(forms_.back());
        forms_.pop_back();
        delete last.form;
        last.clear_reference();
    }
    active_form_ = nullptr;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Terminate() {
    terminated_ = true;
    if (handler_depth_ == 0) FinishTermination();
}

void TApplication::HandlerEnded() {
    --handler_depth_;
    FlushPendingMemoLines();
    if (handler_depth_ == 0 && terminated_) FinishTermination();
}

void TApplication::FinishTermination() {
    if (MainForm() != nullptr) MainForm()->Hide();
    // Only the loop that Run() started is ended: ending it with no such loop would end
    // every modal loop the process opens later. exit() rather than quit(), which would
    // first ask every window to close and give up if one refused.
    if (running_) QCoreApplication::exit(0);
}

}  // namespace velkoran
