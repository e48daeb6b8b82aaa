/*
 * Offers the drives in a combo box and names the chosen one by its root; an item's index is also
 * its index in drives_, so the two must keep the same order. OnChange is raised when the index
 * changes, by the user or by SetDrive(), and once when the box is first shown.
 */
#include "controls/drive_combo_box.h"

#include <QComboBox>
#include <QEvent>

#include "control_peer.h"
#include "system/current_folder.h"
#include "handler_guard.h"
#include "qt_text.h"

namespace velkoran {

namespace {

QComboBox* ComboOf(const TDriveComboBox& control) { return static_cast<QComboBox*>(control.Peer().Widget()); }

QString DriveText(const TDrive& drive) {
    QString text = PathQString(drive.root);
    // The root "/media/usb" with the label "DATA" reads "/media/usb [data]".
    if (!drive.label.empty()) text += QStringLiteral(" [") + PathQString(drive.label).toLower() + QLatin1Char(']');
    return text;
}

// Raises the change event once, when the selector is first shown, as it selects its
// initial drive.
class FirstShowNotice : public QObject {
public:
    FirstShowNotice(QObject* parent, TDriveComboBox& combo) : QObject(parent), combo_(combo) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Removed before the handler runs, so that another Show event during it does not raise
            // the event again.
            watched->removeEventFilter(this);
            RunGuarded(combo_.OnChange, &combo_);
            // Not deleted at once, as this object's own eventFilter() is still running.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TDriveComboBox& combo_;
};

}  // namespace

TDriveComboBox::TDriveComboBox(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QComboBox(ParentWidget(parent)))), drives_(Drives()) {
    QComboBox* combo = ComboOf(*this);
    for (const TDrive& drive : drives_) combo->addItem(DriveText(drive));
    // The box is filled and the first drive chosen before the signal is connected, so neither
    // raises OnChange; the first show does that.
    SetDrive(DriveOf(CurrentFolder(), drives_));
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this] { RunGuarded(OnChange, this); });
    combo->installEventFilter(new FirstShowNotice(combo, *this));
}

std::string TDriveComboBox::Drive() const {
    const int index = ComboOf(*this)->currentIndex();
    // The index is -1 while nothing is selected, as when there are no drives; the answer is then
    // an empty string.
    return index < 0 || index >= static_cast<int>(drives_.size()) ? std::string() : drives_[index].root;
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    // A root that is not in the list leaves the selection as it is.
    for (std::size_t i = 0; i < drives_.size(); ++i)
        if (drives_[i].root == drive) ComboOf(*this)->setCurrentIndex(static_cast<int>(i));
}

}  // namespace velkoran
