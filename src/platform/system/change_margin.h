// The part of the rule for trusting an earlier read that holds on every system: file times
// come from a coarse clock, so a write in the same tick as a read could leave the stamp as
// it was.
#pragma once

#include "system/file_stamp.h"

namespace velkoran {

// Whether the file had last changed well before the read began, by a margin that covers
// the clock's ticks of the file system the stamp comes from.
bool ChangedWellBeforeRead(const FileReadStamp& read);

}  // namespace velkoran
