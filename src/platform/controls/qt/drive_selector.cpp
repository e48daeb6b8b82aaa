/*
 * Puts a QComboBox behind the layer's drive selector interface. Index changes reach
 * on_user_changed unless a setter has blocked the combo's signals, and an event filter reports the
 * first showing through on_first_shown.
 */
#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

#include "native_widget.h"
#include "peers/drive_selector_peer.h"

namespace velkoran {

namespace {

// Tells the peer once, when the selector is first shown.
class FirstShowNotice : public QObject {
public:
    FirstShowNotice(QObject* parent, DriveSelectorPeer& peer) : QObject(parent), peer_(peer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Removed before the callback runs, so a later or nested showing cannot raise it
            // again.
            watched->removeEventFilter(this);
            if (peer_.on_first_shown) peer_.on_first_shown();
            // Deferred because this object is still inside its own eventFilter().
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    DriveSelectorPeer& peer_;
};

class QtDriveSelectorPeer : public WindowedOn<DriveSelectorPeer> {
public:
    explicit QtDriveSelectorPeer(QComboBox* combo) : WindowedOn<DriveSelectorPeer>(combo), combo_(combo) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this] {
            if (on_user_changed) on_user_changed();
        });
        // The combo owns the notice, which therefore goes with it even if it is never shown.
        combo->installEventFilter(new FirstShowNotice(combo, *this));
    }

    void SetItems(const std::vector<std::u16string>& items) override {
        // Refilling moves the current index by itself: clear() takes it to -1 and the first
        // addItem() to 0, and each move would otherwise count as the user's pick.
        const QSignalBlocker quiet(combo_);
        combo_->clear();
        for (const std::u16string& item : items) combo_->addItem(QString::fromStdU16String(item));
    }
    int CurrentIndex() const override { return combo_->currentIndex(); }
    void SetCurrentIndex(int index) override {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }

private:
    QComboBox* combo_;
};

}  // namespace

std::unique_ptr<DriveSelectorPeer> NewDriveSelectorPeer(ContainerPeer& parent) {
    return ShownWithParent<DriveSelectorPeer>(
        std::make_unique<QtDriveSelectorPeer>(new QComboBox(ParentWidget(parent))));
}

}  // namespace velkoran
