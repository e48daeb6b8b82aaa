// Fast search for a pair of adjacent bytes towards the start of a buffer.
#pragma once

#include <cstddef>

namespace velkoran {

// The last position p in [data, data + size - 1) where p[0] is `first` and p[1] is
// `second`, or nullptr. Two bytes together are rare in firmware where one alone, such as
// the last byte of a marker, comes up every few hundred bytes: a search for one byte
// would stop at each.
const char* FindLastBytePair(const char* data, std::size_t size, char first, char second);

}  // namespace velkoran
