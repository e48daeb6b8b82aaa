// Test seam: whole-file reads that come up short or are followed by a change to the file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace velkoran {

// While set, every whole-file read delivers at most this many bytes, the way a file that
// shrinks or a failing device would.
void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes);
// While set, runs after every whole-file read, the way another program could change a
// file between two reads of it.
void AfterEachWholeFileReadForTesting(std::function<void()> hook);

}  // namespace velkoran
