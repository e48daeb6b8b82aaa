// The Qt widget behind a control, and the part of it where a container's own controls
// are placed and docked.
#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/align_layout.h"

namespace velkoran {

// Space along a container's edges that docked controls leave free: a group box's frame
// and caption, a panel's bevel.
struct DockInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class ControlPeer {
public:
    explicit ControlPeer(QWidget* widget, DockInsets insets = {});
    virtual ~ControlPeer();
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    QWidget* Widget() const { return widget_; }
    // Where a container's controls go: the widget itself, but for a form.
    virtual QWidget* Client() const { return widget_; }
    TRect DockArea() const;

private:
    QPointer<QWidget> widget_;
    DockInsets insets_;
};

// The widget a new control of `parent` is placed in.
QWidget* ParentWidget(const TWinControl* parent);

}  // namespace velkoran
