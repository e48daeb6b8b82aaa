// The two message boxes of the application object: the default error report and the
// plain message box.
#include <QMessageBox>
#include <QPushButton>

#include "platform/controls/application.h"
#include "platform/controls/memo.h"
#include "platform/failure.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// Owned by no window, so that it is centred on the screen and disables every window of
// the program while it is open.
void RunBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void TApplication::ShowException(const std::exception& failure) {
    FlushPendingMemoLines();
    if (terminated_) return;
    QMessageBox box(QMessageBox::Critical, PathQString(title_), PathQString(ErrorReportText(failure.what())),
                    QMessageBox::Ok);
    RunBox(box);
}

void ShowMessage(const std::string& text) {
    FlushPendingMemoLines();
    if (Application->Terminated()) return;
    QMessageBox box(QMessageBox::NoIcon, PathQString(Application->Title()), ProgramQString(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    RunBox(box);
}

}  // namespace velkoran
