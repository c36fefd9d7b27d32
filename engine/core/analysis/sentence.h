// The analysis of one sentence: rules score its words and phrases, and the winners are nailed to their
// units, the words of four first and single characters last.
#pragma once

#include "engine/core/analysis/lattice.h"

#include <functional>
#include <string_view>

namespace kavel::engine {

// What a line brings to the analysis beside its units.
struct AnalysisSettings {
    std::vector<std::uint8_t> environments{};
    std::function<void()> shareCpuTime{};

    // When `log` is set, it is told of every decision about a word that overlaps `traced`.
    std::function<void(std::string_view)> log{};
    Stretch traced{};
};

// `sentence` lies between two sentence breaks or ends of the line. Every character unit in it gets its
// character and its mark.
void singleSentenceProc(Lattice& lattice, Stretch sentence, const AnalysisSettings& settings);

} // namespace kavel::engine
