#include "qt_user.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "controls/application.h"
#include "system/cp1251.h"
#include "qt/memo_view.h"
#include "qt/widget_of.h"
#include "scan/report_log.h"
#include "ui/program_windows.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

void EnterFolder(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
}

}  // namespace

ProgramSession::ProgramSession(const std::string& start_folder, const std::string& home)
    : previous_folder_(std::filesystem::current_path().string()) {
    ::setenv("HOME", home.c_str(), 1);
    EnterFolder(start_folder);
    Application->Initialize();
    CreateProgramWindows();
    Form1->Show();
    // A desktop activates the window it shows; the offscreen platform does so by a later event.
    if (!QTest::qWaitForWindowActive(WidgetOf(*Form1))) throw std::runtime_error("the main window never became active");
}

ProgramSession::~ProgramSession() {
    Application->DestroyForms();
    EnterFolder(previous_folder_);
}

void Click(const TControl& control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

std::string Shown(const TControl& control) {
    const QWidget* widget = WidgetOf(control);
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        text = box->title();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* memo = dynamic_cast<const MemoView*>(widget))
        text = memo->PlainText();
    return text.toStdString();
}

WhenMemoHas::WhenMemoHas(int lines, std::function<void()> action) {
    auto* timer = new QTimer(this);
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, this, [timer, lines, action = std::move(action)] {
        if (Form1->Memo1->Lines().Count() < lines) return;
        timer->stop();
        action();
    });
    timer->start();
}

std::string MemoBlock(const std::string& version, const std::string& path) {
    return std::string(kSeparatorLine) + "\n" + Cp1251ToUtf8(version) + "\n" + path + "\n";
}

std::string MainWindowState() {
    std::ostringstream state;
    state << "DirMode=" << DirMode << " LogPath=" << LogPath << " LogOpen=" << LogFile.IsOpen();
    for (const TControl* shown : std::initializer_list<const TControl*>{Form1->Memo1, Form1->Label1, Form1->Label2})
        state << " [" << Shown(*shown) << ']';
    for (const TControl* control : std::initializer_list<const TControl*>{
             Form1->Button1, Form1->CheckBox1, Form1->RadioButton1, Form1->RadioButton2, Form1->Edit1, Form1->Button4})
        state << ' ' << Shown(*control) << (control->Enabled() ? "+" : "-");
    state << " checked=" << Form1->CheckBox1->Checked() << Form1->RadioButton1->Checked()
          << Form1->RadioButton2->Checked();
    return state.str();
}

std::string InProgressText() { return Utf8ToCp1251("Операция в процессе . . . . . ."); }

}  // namespace velkoran::fixtures
