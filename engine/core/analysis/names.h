// Finding personal names among the words that the analysis has chosen.
#pragma once

#include "engine/core/analysis/unit.h"

#include <span>

namespace kavel::engine {

// The marks that words wear until markName() has seen them.
inline constexpr char nameStartMark = 1;
inline constexpr char namePartMark = 2;

// A surname and the one or two units of a given name after it get the mark "[人名]", and the first
// unit the name's length. A character that the user has fixed may be a part of a given name too.
// Every other of the two marks above is blanked.
void markName(std::span<analysisUnit> sentence);

} // namespace kavel::engine
