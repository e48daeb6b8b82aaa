// Test seam: a test that waits for the read-ahead source's reader.
#pragma once

#include <cstddef>

#include "scan/read_ahead_source.h"

namespace velkoran {

// Waits until the reader has gone past `count` images or finished its walk.
void WaitUntilAheadForTesting(ReadAheadImageSource& source, std::size_t count);

}  // namespace velkoran
