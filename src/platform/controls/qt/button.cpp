/*
 * Puts a QPushButton behind the layer's button interface: the factory creates it under the
 * parent's widget, and its clicked signal is passed on to on_click.
 */
#include <QPushButton>

#include "native_widget.h"
#include "peers/button_peer.h"

namespace velkoran {

namespace {

class QtButtonPeer : public WindowedOn<ButtonPeer> {
public:
    explicit QtButtonPeer(QPushButton* button) : WindowedOn<ButtonPeer>(button), button_(button) {
        // Enter on the focused button presses it, as Space does.
        button->setAutoDefault(true);
        QObject::connect(button, &QPushButton::clicked, button, [this] {
            // Looked up at each press, so the layer can bind on_click after construction; while it
            // is unbound, a press does nothing.
            if (on_click) on_click();
        });
    }

    void SetCaption(const std::u16string& caption) override { button_->setText(QString::fromStdU16String(caption)); }

private:
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<ButtonPeer> NewButtonPeer(ContainerPeer& parent) {
    return ShownWithParent<ButtonPeer>(std::make_unique<QtButtonPeer>(new QPushButton(ParentWidget(parent))));
}

}  // namespace velkoran
