// The keyboard focus order of a form: its controls by TabOrder, depth first into the
// containers.
#pragma once

#include <vector>

namespace velkoran {

class TWinControl;
class WindowedPeer;

std::vector<WindowedPeer*> TabChain(const TWinControl& form);

}  // namespace velkoran
