// Fast byte search towards the start of a buffer; the C library has it only as an
// extension, so each platform half supplies it.
#pragma once

#include <cstddef>

namespace velkoran {

// The last position of `byte` in [data, data + size), or nullptr.
const char* FindLastByte(const char* data, std::size_t size, char byte);

}  // namespace velkoran
