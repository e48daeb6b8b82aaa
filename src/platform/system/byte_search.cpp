#include "system/byte_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velkoran {

namespace {

#if defined(__SSE2__)
// Bit i set where p[i] is `first` and p[i + 1] is `second`, for i in [0, 16).
unsigned PairsAt(const char* p, __m128i first, __m128i second) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(next, second))));
}

int HighestBit(unsigned mask) { return 31 - __builtin_clz(mask); }
#endif

}  // namespace

const char* FindLastBytePair(const char* data, std::size_t size, char first, char second) {
    if (size < 2) return nullptr;
    std::size_t end = size - 1;  // pairs start in [0, end)
#if defined(__SSE2__)
    const __m128i wanted_first = _mm_set1_epi8(first);
    const __m128i wanted_second = _mm_set1_epi8(second);
    while (end >= 32) {
        const char* block = data + end - 32;
        if (const unsigned high = PairsAt(block + 16, wanted_first, wanted_second))
            return block + 16 + HighestBit(high);
        if (const unsigned low = PairsAt(block, wanted_first, wanted_second)) return block + HighestBit(low);
        end -= 32;
    }
#endif
    while (end > 0) {
        --end;
        if (data[end] == first && data[end + 1] == second) return data + end;
    }
    return nullptr;
}

}  // namespace velkoran
