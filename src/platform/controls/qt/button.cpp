#include "controls/button.h"

#include <QPushButton>

#include "control_peer.h"
#include "handler_guard.h"
#include "qt_text.h"

namespace velkoran {

TButton::TButton(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QPushButton(ParentWidget(parent)))) {
    auto* button = static_cast<QPushButton*>(Peer().Widget());
    // Enter on the focused button presses it, as Space does.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] { RunGuarded(OnClick, this); });
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Peer().Widget())->setText(ProgramQString(caption));
}

}  // namespace velkoran
