/*
 * Searches from the end with memrchr, which gives null when the byte is absent.
 */
#include "system/byte_search.h"

#include <string.h>

namespace velkoran {

const char* FindLastByte(const char* data, std::size_t size, char byte) {
    return static_cast<const char*>(::memrchr(data, byte, size));
}

}  // namespace velkoran
