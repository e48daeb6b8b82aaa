#include "controls/panel.h"

#include <QFrame>

#include "control_peer.h"
#include "dock_on_resize.h"

namespace velkoran {

namespace {

constexpr DockInsets kBevelInsets{1, 1, 1, 1};

QFrame* NewRaisedPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

}  // namespace

TPanel::TPanel(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(NewRaisedPanel(ParentWidget(parent)), kBevelInsets)) {
    Peer().Widget()->setFocusPolicy(Qt::NoFocus);
    DockOnResize(*this);
}

}  // namespace velkoran
