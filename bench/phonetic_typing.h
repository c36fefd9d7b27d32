// Typing a clause into a phonetic line key by key, as a user does, for the benchmarks.
#pragma once

#include "bench/corpus.h"
#include "engine/include/kvph.h"
#include "support/text/big5.h"

namespace kavel::bench {

// Stands in for a syllable that no key sequence gives, so that the rest of the clause lines up.
inline constexpr Big5Char untypable = "？"_b5;

// Clears the line, then enters the clause's syllables one at a time, letting the line convert after each.
inline void typeSyllables(short line, const Clause& clause) {
    KVPH_clearBuffer(line);
    for (const Pcode14 syllable : clause.syllables) {
        const short code = KVPH_Icode14to11(static_cast<short>(syllable.value));
        if (!KVPH_insertIcode11(line, &code, 1))
            KVPH_insertBig5(line, untypable.memoryOrder());
        KVPH_updateKavelBuffer(line);
    }
}

} // namespace kavel::bench
