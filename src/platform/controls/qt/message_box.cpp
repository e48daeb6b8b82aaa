// The modal message box of the default error report and the plain message: its look.
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "design_font.h"
#include "peers/message_box.h"

namespace velkoran {

namespace {

// One OK button, both default and cancel, and the windows' font: the application's font
// is the desktop's, usually larger, and a style may give a standard button an icon that no
// button of the windows has. Centred on the screen once its final size is known: a message box sizes itself to
// its text only as it is shown, after Qt has placed it by its earlier size.
class ProgramMessageBox : public QMessageBox {
public:
    ProgramMessageBox(Icon icon, const QString& title, const QString& text) : QMessageBox(icon, title, text) {
        // Owned by no window, so that it disables every window of the program while open.
        setWindowModality(Qt::ApplicationModal);
        setTextFormat(Qt::PlainText);
        setFont(DesignFont());
        QPushButton* ok = addButton(QMessageBox::Ok);
        ok->setIcon(QIcon());
        setDefaultButton(ok);
        setEscapeButton(ok);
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

void ShowMessageBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) {
    ProgramMessageBox box(icon == MessageBoxIcon::kStop ? QMessageBox::Critical : QMessageBox::NoIcon,
                          QString::fromStdU16String(caption), QString::fromStdU16String(text));
    box.exec();
}

}  // namespace velkoran
