// What every Qt peer shares: the widget it drives, and the parts of the peer interfaces a
// Qt widget answers the same way whatever the control kind.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "peers/control_peer.h"

namespace velkoran {

// The Qt widget behind a peer of any kind; the widget goes with the peer.
class NativeWidget {
public:
    explicit NativeWidget(QWidget* widget) : widget_(widget) {}
    virtual ~NativeWidget() { delete widget_.data(); }
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;

    // Null once Qt has destroyed the widget with its window.
    QWidget* Widget() const { return widget_; }
    // Where a container's controls go: the widget itself, but for a form.
    virtual QWidget* Client() const { return widget_; }

private:
    QPointer<QWidget> widget_;
};

// Focus given before the window is first shown is its default focus, which selects an
// edit's text as Tab does; later the program's focus leaves the text alone.
void GiveFocus(QWidget* widget);

// Raises `on_resized` whenever `client` changes size.
void WatchResizes(QWidget* client, ContainerPeer& container);

template <class Interface>
class ControlOn : public Interface, public NativeWidget {
public:
    explicit ControlOn(QWidget* widget) : NativeWidget(widget) {}

    TRect Bounds() const override {
        const QWidget* w = Widget();
        return {w->x(), w->y(), w->width(), w->height()};
    }
    void SetBounds(const TRect& bounds) override {
        Widget()->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }
    bool Enabled() const override { return !Widget()->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) override { Widget()->setEnabled(enabled); }
    bool Visible() const override { return !Widget()->isHidden(); }
    void SetVisible(bool visible) override { Widget()->setVisible(visible); }
};

template <class Interface>
class WindowedOn : public ControlOn<Interface> {
public:
    explicit WindowedOn(QWidget* widget) : ControlOn<Interface>(widget) { widget->setFocusPolicy(Qt::StrongFocus); }

    bool Focused() const override { return this->Widget()->hasFocus(); }
    void SetFocus() override { GiveFocus(this->Widget()); }
    void GiveUpFocus() override { this->Widget()->clearFocus(); }
};

// A container never takes the focus itself; `client` is where its controls go.
template <class Interface>
class ContainerOn : public WindowedOn<Interface> {
public:
    ContainerOn(QWidget* widget, QWidget* client, DockInsets insets)
        : WindowedOn<Interface>(widget), client_(client), insets_(insets) {
        widget->setFocusPolicy(Qt::NoFocus);
        WatchResizes(client, *this);
    }

    QWidget* Client() const override { return client_; }
    TRect DockArea() const override { return insets_.Inside(client_->width(), client_->height()); }

private:
    QPointer<QWidget> client_;
    DockInsets insets_;
};

// The widget a new control of `parent` is placed in.
QWidget* ParentWidget(ContainerPeer& parent);

// A new control's peer, its widget shown with its parent: a control added to a parent
// already on screen shows at once.
template <class Peer>
std::unique_ptr<Peer> ShownWithParent(std::unique_ptr<Peer> peer) {
    dynamic_cast<NativeWidget&>(*peer).Widget()->show();
    return peer;
}

}  // namespace velkoran
