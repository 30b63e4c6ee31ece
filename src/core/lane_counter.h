#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Counting the numbers of many draws without a branch on the numbers: a draw's numbers come as a
// 64-bit word (bit k stands for the number offset + k), and each word adds one to the byte lane
// of each of its bits. The lanes are added to a table of counts by flush(), which the caller must
// call before 256 words were added (a lane holds at most 255).

// Each byte spread out over eight byte lanes: bit k of b becomes 1 in byte k.
struct LaneSpread {
    std::uint64_t lanes[256];
    constexpr LaneSpread() : lanes() {
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k)
                if (b & (1 << k))
                    lanes[b] |= std::uint64_t(1) << (8 * k);
    }
};
inline constexpr LaneSpread kLaneSpread{};

// Groups of 16 numbers counted: 4 for a whole word; fewer for a word whose high bits never come.
#if defined(__SSE2__)
// Sixty-four byte lanes in four vector registers: a word's bytes are each repeated eight times,
// the bit of its lane picked out and compared, and the lanes it holds counted one up. About twenty
// vector operations a word, none of them a load or a branch.
template <int Groups = 4>
class LaneCounter {
public:
    void add(std::uint64_t word) {
        const __m128i bits = _mm_set1_epi64x(0x8040201008040201);
        __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(word));
        bytes = _mm_unpacklo_epi8(bytes, bytes);
        const __m128i low = _mm_unpacklo_epi16(bytes, bytes), high = _mm_unpackhi_epi16(bytes, bytes);
        const auto count = [&bits](__m128i& lanes, __m128i repeated) {
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_and_si128(repeated, bits), bits));
        };
        count(lanes_[0], _mm_unpacklo_epi32(low, low));
        if constexpr (Groups > 1)
            count(lanes_[1], _mm_unpackhi_epi32(low, low));
        if constexpr (Groups > 2)
            count(lanes_[2], _mm_unpacklo_epi32(high, high));
        if constexpr (Groups > 3)
            count(lanes_[3], _mm_unpackhi_epi32(high, high));
    }
    // Adds the lanes to counts[0 .. 16 x Groups - 1] and empties them.
    void flush(qint32* counts) {
        alignas(16) unsigned char bytes[16 * Groups];
        for (int i = 0; i < Groups; ++i) {
            _mm_store_si128(reinterpret_cast<__m128i*>(bytes + 16 * i), lanes_[i]);
            lanes_[i] = _mm_setzero_si128();
        }
        for (int n = 0; n < 16 * Groups; ++n)
            counts[n] += bytes[n];
    }

private:
    __m128i lanes_[Groups] = {};
};
#else
// The byte lanes of eight words: each byte of a word spread out over eight lanes through a table.
template <int Groups = 4>
class LaneCounter {
public:
    void add(std::uint64_t word) {
        for (int j = 0; j < 8; ++j)
            lanes_[j] += kLaneSpread.lanes[(word >> (8 * j)) & 0xFF];
    }
    void flush(qint32* counts) {
        for (int n = 0; n < 16 * Groups; ++n)
            counts[n] += qint32((lanes_[n / 8] >> (8 * (n % 8))) & 0xFF);
        std::fill(std::begin(lanes_), std::end(lanes_), 0);
    }

private:
    std::uint64_t lanes_[8] = {};
};
#endif
