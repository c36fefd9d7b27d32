// Learning from a text as the wizard does, for the benchmarks that measure what it brings.
#pragma once

#include "bench/corpus.h"
#include "bench/user_base.h"

#include <span>

namespace kavel::bench {

// Runs the clauses' text through the learning, into the base; ends the program when the tables do not load.
void teachFromText(std::span<const Clause> clauses, const FreshUserBase& base);

} // namespace kavel::bench
