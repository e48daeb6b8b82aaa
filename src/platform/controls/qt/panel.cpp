/*
 * Makes a panel peer from one raised QFrame and shows it together with its parent.
 */
#include <QFrame>

#include "native_widget.h"
#include "peers/panel_peer.h"

namespace velkoran {

namespace {

QFrame* NewRaisedPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

class QtPanelPeer : public ContainerOn<PanelPeer> {
public:
    // The frame is passed twice because it is both the drawn widget and the client that holds the
    // panel's controls.
    explicit QtPanelPeer(QFrame* frame) : ContainerOn<PanelPeer>(frame, frame, kPanelBevelInsets) {}
};

}  // namespace

std::unique_ptr<PanelPeer> NewPanelPeer(ContainerPeer& parent) {
    return ShownWithParent<PanelPeer>(std::make_unique<QtPanelPeer>(NewRaisedPanel(ParentWidget(parent))));
}

}  // namespace velkoran
