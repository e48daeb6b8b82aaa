// The one guard around every event a peer raises: a failure ends the handler and goes to
// the default error report, so nothing is thrown through the toolkit's event loop.
#pragma once

#include <functional>

#include "controls/object.h"

namespace velkoran {

void RunGuarded(const std::function<void()>& action);
// Does nothing when no handler is bound.
void RunGuarded(const TNotifyEvent& handler, TObject* sender);

}  // namespace velkoran
