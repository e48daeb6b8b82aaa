/*
 * Puts a QCheckBox behind the layer's check box interface, passing the user's changes up through
 * on_user_toggled and keeping the program's own changes silent.
 */
#include <QCheckBox>
#include <QSignalBlocker>

#include "native_widget.h"
#include "peers/check_box_peer.h"

namespace velkoran {

namespace {

class QtCheckBoxPeer : public WindowedOn<CheckBoxPeer> {
public:
    explicit QtCheckBoxPeer(QCheckBox* box) : WindowedOn<CheckBoxPeer>(box), box_(box) {
        // Qt emits toggled for every change of the mark, whoever makes it; SetChecked() has to
        // block it so that only the user's changes get here.
        QObject::connect(box, &QCheckBox::toggled, box, [this] {
            if (on_user_toggled) on_user_toggled();
        });
    }

    void SetCaption(const std::u16string& caption) override { box_->setText(QString::fromStdU16String(caption)); }
    bool Checked() const override { return box_->isChecked(); }
    void SetChecked(bool checked) override {
        const QSignalBlocker quiet(box_);
        box_->setChecked(checked);
    }

private:
    QCheckBox* box_;
};

}  // namespace

std::unique_ptr<CheckBoxPeer> NewCheckBoxPeer(ContainerPeer& parent) {
    return ShownWithParent<CheckBoxPeer>(std::make_unique<QtCheckBoxPeer>(new QCheckBox(ParentWidget(parent))));
}

}  // namespace velkoran
