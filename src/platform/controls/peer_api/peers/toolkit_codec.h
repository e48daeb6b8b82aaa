// How the toolkit turns texts into the characters it shows, and back.
#pragma once

#include "controls/line_codec.h"

namespace velkoran {

// Program texts (Windows-1251) and path bytes to the characters on screen and back.
const LineCodec& ToolkitCodec();

}  // namespace velkoran
