#pragma once

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "field.h"

// The first index at or after `from` whose byte is `value`, or fieldCells.
// Scan order (x outer, y inner) is index order, so a pass can jump from one
// cell of its kind to the next; it reads the layer as it is at the call.
inline int nextCellHolding(const Layer& layer, int from, std::uint8_t value) {
    const std::uint8_t* d = layer.data();
#if defined(__SSE2__)
    // Sixteen cells at a time.
    const __m128i pattern = _mm_set1_epi8(char(value));
    for (; from + 16 <= fieldCells; from += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + from));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, pattern)));
        if (mask) return from + std::countr_zero(mask);
    }
#endif
    for (; from < fieldCells; ++from)
        if (d[from] == value) return from;
    return fieldCells;
}
