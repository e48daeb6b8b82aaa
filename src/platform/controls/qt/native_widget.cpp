/*
 * Gives controls their focus and their parent's client widget, and reports a client's resizes to
 * its container through an event filter.
 */
#include "native_widget.h"

#include <QEvent>
#include <QObject>

namespace velkoran {

namespace {

class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* client, ContainerPeer& container) : QObject(client), container_(container) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && container_.on_resized) container_.on_resized();
        return QObject::eventFilter(watched, event);
    }

private:
    ContainerPeer& container_;
};

}  // namespace

void GiveFocus(QWidget* widget) {
    widget->setFocus(widget->window()->isVisible() ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

// The watcher is the client's child and goes with it; the container is held by reference and must
// outlive it.
void WatchResizes(QWidget* client, ContainerPeer& container) {
    client->installEventFilter(new ResizeWatcher(client, container));
}

QWidget* ParentWidget(ContainerPeer& parent) { return dynamic_cast<NativeWidget&>(parent).Client(); }

}  // namespace velkoran
