/*
 * Gives a form its menu bar and the entries on it. An entry adds its action to the bar of the menu
 * that owns it, so the menu must exist first, and a triggered action runs the entry's OnClick
 * under RunGuarded.
 */
#include "controls/main_menu.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include "form_peer.h"
#include "handler_guard.h"
#include "menu_item_peer.h"
#include "controls/form.h"
#include "qt_text.h"

namespace velkoran {

TMainMenu::TMainMenu(TForm* form) : TComponent(form) {
    FormPeer& form_peer = FormPeerOf(*form);
    auto* menu_bar = new QMenuBar(form_peer.Widget());
    peer_ = std::make_unique<ControlPeer>(menu_bar);
    form_peer.SetMenuBar(menu_bar);
}

// Entries are destroyed here, before the member peer_ goes.
TMainMenu::~TMainMenu() { DestroyComponents(); }

TMenuItem::TMenuItem(TMainMenu* menu) : TComponent(menu) {
    auto* menu_bar = static_cast<QMenuBar*>(menu->Peer().Widget());
    QAction* action = menu_bar->addAction(QString());
    peer_ = std::make_unique<MenuItemPeer>(action);
    QObject::connect(action, &QAction::triggered, action, [this] { RunGuarded(OnClick, this); });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    peer_->Action()->setText(ProgramQString(caption));
}

}  // namespace velkoran
