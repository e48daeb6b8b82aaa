// The Qt action behind a menu entry.
#pragma once

#include <QAction>
#include <QPointer>

namespace velkoran {

class MenuItemPeer {
public:
    explicit MenuItemPeer(QAction* action) : action_(action) {}
    ~MenuItemPeer() { delete action_.data(); }
    MenuItemPeer(const MenuItemPeer&) = delete;
    MenuItemPeer& operator=(const MenuItemPeer&) = delete;

    QAction* Action() const { return action_; }

private:
    QPointer<QAction> action_;
};

}  // namespace velkoran
