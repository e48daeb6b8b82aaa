/*
 * Scans backwards from one past the end; an empty range gives null.
 */
#include "system/byte_search.h"

namespace velkoran {

const char* FindLastByte(const char* data, std::size_t size, char byte) {
    for (const char* p = data + size; p != data;)
        if (*--p == byte) return p;
    return nullptr;
}

}  // namespace velkoran
