// Finding bytes in a line's text sixteen at a time: the loader's inner loops.
#pragma once

#include <emmintrin.h>  // SSE2, which every x86-64 processor has

#include <cstdint>
#include <string_view>

namespace ferrolin {

// True when `text` holds byte a or byte b.
inline bool ContainsEither(std::string_view text, char a, char b) {
    const char* p = text.data();
    std::size_t n = text.size();
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    for (; n >= 16; p += 16, n -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb))) != 0) {
            return true;
        }
    }
    for (; n > 0; ++p, --n) {
        if (*p == a || *p == b) {
            return true;
        }
    }
    return false;
}

// Calls visit(position) for every byte equal to c, in order, while visit returns true.
template <typename Visit>
void ForEachByte(std::string_view text, char c, Visit visit) {
    const __m128i vc = _mm_set1_epi8(c);
    std::size_t i = 0;
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, vc)));
        while (mask != 0) {
            if (!visit(i + static_cast<std::size_t>(__builtin_ctz(mask)))) {
                return;
            }
            mask &= mask - 1;
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] == c && !visit(i)) {
            return;
        }
    }
}

}  // namespace ferrolin
