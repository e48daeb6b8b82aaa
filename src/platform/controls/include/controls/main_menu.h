// A form's menu bar and its entries; an entry without a submenu acts when chosen.
#pragma once

#include <memory>
#include <string>

#include "component.h"

namespace velkoran {

class MenuBarPeer;
class MenuItemPeer;
class TForm;

class TMainMenu : public TComponent {
public:
    // Becomes the form's menu bar.
    explicit TMainMenu(TForm* form);
    ~TMainMenu() override;

    MenuBarPeer& Peer() const { return *peer_; }

private:
    std::unique_ptr<MenuBarPeer> peer_;
};

class TMenuItem : public TComponent {
public:
    // Added as the menu bar's last entry.
    explicit TMenuItem(TMainMenu* menu);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;

    MenuItemPeer& Peer() const { return *peer_; }

private:
    std::string caption_;
    std::unique_ptr<MenuItemPeer> peer_;
};

}  // namespace velkoran
