// The keyboard focus order of a form: its windowed controls by TabOrder, depth first into
// the containers, those that Tab can stop at.
#pragma once

#include <vector>

namespace velkoran {

class TWinControl;

std::vector<const TWinControl*> TabChain(const TWinControl& form);

}  // namespace velkoran
