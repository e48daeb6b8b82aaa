/*
 * Filters the events of a container's client widget and has the container realign its controls at
 * each resize.
 */
#include "dock_on_resize.h"

#include <QEvent>
#include <QObject>

#include "control_peer.h"
#include "controls/win_control.h"

namespace velkoran {

namespace {

class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* client, TWinControl& container) : QObject(client), container_(container) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is not swallowed: the client still handles the resize after the realignment.
        if (event->type() == QEvent::Resize) container_.Realign();
        return QObject::eventFilter(watched, event);
    }

private:
    TWinControl& container_;
};

}  // namespace

void DockOnResize(TWinControl& container) {
    QWidget* client = container.Peer().Client();
    // The client owns the watcher, which holds a reference to the container, so the container must
    // stay alive while its client can still be resized.
    client->installEventFilter(new ResizeWatcher(client, container));
}

}  // namespace velkoran
