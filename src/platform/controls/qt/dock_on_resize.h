// Keeps a container's docked controls at their edges when its client area is resized.
#pragma once

namespace velkoran {

class TWinControl;

void DockOnResize(TWinControl& container);

}  // namespace velkoran
