#include "system/resource_limits.h"

namespace velkoran {

// Windows sets a process no limits on handles or memory that a second reader could meet
// first.
bool ResourcesAreTight() { return false; }

}  // namespace velkoran
