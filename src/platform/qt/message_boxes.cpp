// The two message boxes of the application object: the default error report and the
// plain message box.
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/controls/application.h"
#include "platform/controls/memo.h"
#include "platform/failure.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// Centred on the screen once its final size is known: a message box sizes itself to its
// text only as it is shown, after Qt has placed it by its earlier size.
class CenteredMessageBox : public QMessageBox {
public:
    CenteredMessageBox(Icon icon, const QString& title, const QString& text) : QMessageBox(icon, title, text) {
        // Owned by no window, so that it disables every window of the program while open.
        setWindowModality(Qt::ApplicationModal);
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* shown_on = screen();
        if (shown_on == nullptr) return;
        QRect placed = frameGeometry();
        placed.moveCenter(shown_on->availableGeometry().center());
        move(placed.topLeft());
    }
};

}  // namespace

void TApplication::ShowException(const std::exception& failure) {
    FlushPendingMemoLines();
    if (terminated_) return;
    CenteredMessageBox box(QMessageBox::Critical, PathQString(title_), PathQString(ErrorReportText(failure.what())));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void ShowMessage(const std::string& text) {
    FlushPendingMemoLines();
    if (Application->Terminated()) return;
    CenteredMessageBox box(QMessageBox::NoIcon, PathQString(Application->Title()), ProgramQString(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setIcon(QIcon());
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace velkoran
