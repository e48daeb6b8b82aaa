// The keyboard focus order of a form: its controls by TabOrder, depth first into the
// containers, as Qt's focus chain.
#pragma once

#include <QWidget>

namespace velkoran {

class TWinControl;

// Chains the focus order and gives its first widget, or nullptr when nothing takes focus.
QWidget* ChainTabOrder(const TWinControl& form);

}  // namespace velkoran
