// Test seam: the Qt widgets behind the controls, so that tests can click and type into the
// real widgets. Tests only; the windows never include it.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "controls/form.h"
#include "controls/main_menu.h"

namespace velkoran {

// The widget a control is drawn as; for a form, its top-level window.
QWidget* WidgetOf(const TControl& control);
// The part of a form's window below the menu bar, where its controls are placed.
QWidget* ClientOf(const TForm& form);
QMenuBar* MenuBarOf(const TMainMenu& menu);
QAction* ActionOf(const TMenuItem& item);

}  // namespace velkoran
