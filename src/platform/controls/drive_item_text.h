// How the drive selector lists a drive: its root, and its label in lower case in square
// brackets.
#pragma once

#include <string>

#include "system/drives.h"

namespace velkoran {

std::u16string DriveItemText(const TDrive& drive);

}  // namespace velkoran
