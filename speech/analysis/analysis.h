// The way from a chunk of text to its syllables.
#pragma once

#include "speech/analysis/data_base.h"
#include "speech/analysis/normalize.h"
#include "speech/analysis/user_dictionary.h"

namespace kavel::speech {

// The tables must outlive it.
struct s2pAnalysis {
    const dataBase4s2p& tables;
    customBase4s2p userWords{};
    ToneChange toneChange = ToneChange::off;
    NumberStyle numbers{};

    // A chunk as it was typed: normalised, analysed, changed as its tags ask, and joined into phrases.
    Records readChunk(std::string_view chunk) const;

    // The analysis alone.
    Records analyseText(std::string_view text) const;
};

} // namespace kavel::speech
