// Finding bytes in a line's text sixteen at a time: the loader's inner loops.
#pragma once

#include <emmintrin.h>  // SSE2, which every x86-64 processor has

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ferrolin {

namespace byte_scan {

inline __m128i Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline std::uint32_t Mask(__m128i matches) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(matches));
}

inline std::uint32_t Matches(__m128i bytes, __m128i c) { return Mask(_mm_cmpeq_epi8(bytes, c)); }

// The 16 bytes that end where `text` ends, for the last few bytes of a text of at least
// 16: a load past the end could touch memory that is not there.
inline __m128i LoadLast(std::string_view text) { return Load(text.data() + text.size() - 16); }

// Up to 15 bytes, from a copy filled up with zeros.
inline __m128i LoadShort(const char* p, std::size_t n) {
    alignas(16) char copy[16] = {};
    std::memcpy(copy, p, n);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(copy));
}

// What `matches` finds among the last bytes of `text`, fewer than 16, from `i` on, as the
// low bits of a mask. They come from the 16 bytes that end where the text ends when it is
// that long, else from a copy, whose filling zeros are no bytes of the text.
template <typename Matches>
std::uint32_t TailMatches(std::string_view text, std::size_t i, Matches matches) {
    const std::size_t left = text.size() - i;
    return text.size() >= 16 ? matches(LoadLast(text)) >> (16 - left)
                             : matches(LoadShort(text.data() + i, left)) & ((1u << left) - 1);
}

}  // namespace byte_scan

// The number of bits set in `mask`, without the processor's own instruction, which not
// every x86-64 processor has.
inline std::uint32_t CountBits(std::uint64_t mask) {
    mask -= (mask >> 1) & 0x5555555555555555u;
    mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
    mask = (mask + (mask >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<std::uint32_t>((mask * 0x0101010101010101u) >> 56);
}

// The position of the first byte of `text` that is a, b or c, or npos when there is none.
inline std::size_t FindFirstOf(std::string_view text, char a, char b, char c) {
    using namespace byte_scan;
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    const auto matches = [&](__m128i v) {
        return Mask(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                                 _mm_cmpeq_epi8(v, vc)));
    };
    std::size_t i = 0;
    for (; i + 16 <= text.size(); i += 16) {
        if (const std::uint32_t found = matches(Load(text.data() + i)); found != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(found));
        }
    }
    if (i == text.size()) {
        return std::string_view::npos;
    }
    const std::uint32_t found = TailMatches(text, i, matches);
    return found != 0 ? i + static_cast<std::size_t>(__builtin_ctz(found)) : std::string_view::npos;
}

// How many bytes of `text` are c.
inline std::size_t CountByte(std::string_view text, char c) {
    using namespace byte_scan;
    const __m128i vc = _mm_set1_epi8(c);
    std::size_t count = 0;
    std::size_t i = 0;
    while (i + 16 <= text.size()) {
        // Each match subtracts -1 from its byte's counter, which holds 255 of them at most.
        const std::size_t blockEnd = std::min(text.size(), i + 255 * 16);
        __m128i counters = _mm_setzero_si128();
        for (; i + 16 <= blockEnd; i += 16) {
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(Load(text.data() + i), vc));
        }
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
    if (i < text.size()) {
        count += CountBits(TailMatches(text, i, [&](__m128i v) { return Matches(v, vc); }));
    }
    return count;
}

// The bytes equal to c among the 64 bytes of `text` from `from` on (or fewer, where the
// text ends sooner), as the bits of a mask: bit i for byte from + i.
inline std::uint64_t ByteMask64(std::string_view text, std::size_t from, char c) {
    using namespace byte_scan;
    const __m128i vc = _mm_set1_epi8(c);
    const std::size_t end = std::min(text.size(), from + 64);
    std::uint64_t mask = 0;
    std::size_t i = from;
    for (; i + 16 <= end; i += 16) {
        mask |= std::uint64_t{Matches(Load(text.data() + i), vc)} << (i - from);
    }
    if (i < end) {
        const std::uint32_t bits =
            TailMatches(text.substr(0, end), i, [&](__m128i v) { return Matches(v, vc); });
        mask |= std::uint64_t{bits} << (i - from);
    }
    return mask;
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
