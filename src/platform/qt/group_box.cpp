#include "platform/controls/group_box.h"

#include <QGroupBox>

#include "control_peer.h"
#include "dock_on_resize.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// The frame and the caption line, as the layout's positions take them: docked controls
// start 15 pixels down and keep 2 pixels from the other edges.
constexpr DockInsets kGroupBoxInsets{2, 15, 2, 2};

}  // namespace

TGroupBox::TGroupBox(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QGroupBox(ParentWidget(parent)), kGroupBoxInsets)) {
    Peer().Widget()->setFocusPolicy(Qt::NoFocus);
    DockOnResize(*this);
}

void TGroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(Peer().Widget())->setTitle(ProgramQString(caption));
}

}  // namespace velkoran
