// A program started with a standard stream closed would hand its number to the next file
// it opens: the scanner's results, or the toolkit's warnings, would then be written into
// the log. Each closed one is held by a stream that takes no writes, so writing to it
// still fails as writing to a closed stream does.
#pragma once

namespace velkoran {

void ReserveStandardStreams();

}  // namespace velkoran
