// How the drive selector lists a drive: its root (a drive letter's as the letter in lower
// case and a colon), then a volume's label in lower case in square brackets, or a network
// drive's connection in lower case.
#pragma once

#include <string>

#include "system/drives.h"

namespace velkoran {

std::u16string DriveItemText(const TDrive& drive);

}  // namespace velkoran
