// Test seam: a test that waits for the read-ahead source's reader.
#pragma once

#include <cstddef>

#include "scan/read_ahead_source.h"

namespace velkoran {

// Starts the readers if the walk has not had to wait for an image yet, then waits until
// they have gone past `count` images between them, or finished their walks.
void WaitUntilAheadForTesting(ReadAheadImageSource& source, std::size_t count);
// Whether the readers have started and not been stopped since.
bool ReadersRunningForTesting(const ReadAheadImageSource& source);
// How many images the readers have asked for or passed over, between them.
std::size_t ImagesHintedForTesting(ReadAheadImageSource& source);

}  // namespace velkoran
