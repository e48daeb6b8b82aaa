#include <QRadioButton>
#include <QSignalBlocker>

#include "native_widget.h"
#include "peers/radio_button_peer.h"

namespace velkoran {

namespace {

// Qt's own grouping of a parent's radio buttons stays on: it moves the focus and the mark
// with the arrow keys, as the user expects; the control layer keeps the group's marks and
// tab stops in step with it.
class QtRadioButtonPeer : public WindowedOn<RadioButtonPeer> {
public:
    explicit QtRadioButtonPeer(QRadioButton* button) : WindowedOn<RadioButtonPeer>(button), button_(button) {
        QObject::connect(button, &QRadioButton::toggled, button, [this](bool checked) {
            if (checked && on_user_checked) on_user_checked();
        });
    }

    void SetCaption(const std::u16string& caption) override { button_->setText(QString::fromStdU16String(caption)); }
    bool Checked() const override { return button_->isChecked(); }
    void SetChecked(bool checked) override {
        const QSignalBlocker quiet(button_);
        button_->setChecked(checked);
    }
    void SetTabStop(bool stop) override {
        const Qt::FocusPolicy policy = button_->focusPolicy();
        button_->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                     : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }

private:
    QRadioButton* button_;
};

}  // namespace

std::unique_ptr<RadioButtonPeer> NewRadioButtonPeer(ContainerPeer& parent) {
    return ShownWithParent<RadioButtonPeer>(
        std::make_unique<QtRadioButtonPeer>(new QRadioButton(ParentWidget(parent))));
}

}  // namespace velkoran
