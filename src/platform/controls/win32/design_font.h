// The one font every control of the windows uses: 8-point "MS Sans Serif".
#pragma once

#include <windows.h>

namespace velkoran {

HFONT DesignFont();
// Called once the windows are gone.
void ReleaseDesignFont();

}  // namespace velkoran
