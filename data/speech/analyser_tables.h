// The speech analyser's tables, made of the lexicon. A few words carry a context rule; the rest no senses.
#pragma once

#include "data/sources/lexicon.h"
#include "speech/analysis/data_base.h"

#include <set>

namespace kavel::data {

speech::dataBase4s2p buildAnalyserTables(Lexicon lexicon);

// Every syllable that an analysis with these readings can give, tone changes included.
std::set<Pcode14> speakableSyllables(const speech::multiPcodeBase& readings);

} // namespace kavel::data
