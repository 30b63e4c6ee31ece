#pragma once

#include "core/draw_reader.h"

#include <cstdint>

// Counting the set bits of the words of number masks in the passes of the per-draw statistics.
// A plain x86-64 build has no POPCNT instruction, and its inline count costs a dozen operations a
// word; a pass therefore comes in two copies, one built for processors with POPCNT, chosen once at
// run time where the processor has it. The odd and even, number size and sums passes do so.
// bench/draw_distributions_bench measures the four per-draw computations (those three and the
// skipping habit) against a bare pass of the draw reader.

#if defined(__x86_64__) && !defined(__POPCNT__) && (defined(__GNUC__) || defined(__clang__))
#define QUARVELLINE_POPCNT_COPY 1
// Marks the copy of a pass built for processors with POPCNT.
#define QUARVELLINE_WITH_POPCNT __attribute__((target("popcnt")))
#else
#define QUARVELLINE_POPCNT_COPY 0
#define QUARVELLINE_WITH_POPCNT
#endif

// Whether the copies built for the instruction may run where the processor has it; tests turn
// them off to run the plain copies on any processor.
inline bool& PopCountCopiesAllowed() {
    static bool allowed = true;
    return allowed;
}

// Whether the processor counts bits with one instruction (and the copies built for it may run).
inline bool PopCountInstruction() {
#if QUARVELLINE_POPCNT_COPY
    static const bool has = __builtin_cpu_supports("popcnt");
    return has && PopCountCopiesAllowed();
#else
    return false;
#endif
}

// The set bits of a word: the instruction in a copy built for it, else the mask's own count.
template <bool Instruction>
inline int WordBits(std::uint64_t word) {
    if constexpr (Instruction)
        return __builtin_popcountll(word);
    else
        return NumberMask::PopCount(word);
}
