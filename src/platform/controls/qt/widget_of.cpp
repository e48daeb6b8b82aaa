#include "widget_of.h"

#include "control_peer.h"
#include "menu_item_peer.h"

namespace velkoran {

QWidget* WidgetOf(const TControl& control) { return control.Peer().Widget(); }

QWidget* ClientOf(const TForm& form) { return form.Peer().Client(); }

QMenuBar* MenuBarOf(const TMainMenu& menu) { return static_cast<QMenuBar*>(menu.Peer().Widget()); }

QAction* ActionOf(const TMenuItem& item) { return item.Peer().Action(); }

}  // namespace velkoran
