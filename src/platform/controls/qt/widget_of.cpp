/*
 * Gets from a control to its Qt object by casting its peer to the Qt class; a peer of another
 * class makes the reference cast throw std::bad_cast.
 */
#include "widget_of.h"

#include "form.h"

namespace velkoran {

QWidget* WidgetOf(const TControl& control) { return dynamic_cast<const NativeWidget&>(control.Peer()).Widget(); }

QWidget* ClientOf(const TForm& form) { return dynamic_cast<const NativeWidget&>(form.Peer()).Client(); }

QMenuBar* MenuBarOf(const TMainMenu& menu) { return dynamic_cast<const QtMenuBarPeer&>(menu.Peer()).Bar(); }

QAction* ActionOf(const TMenuItem& item) { return dynamic_cast<const QtMenuItemPeer&>(item.Peer()).Action(); }

}  // namespace velkoran
