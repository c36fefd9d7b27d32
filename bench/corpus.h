// The text that the benchmarks type and read.
#pragma once

#include "support/text/zhuyin.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavel::bench {

struct Clause {
    std::string text;               // Big5, two bytes a character
    std::vector<Pcode14> syllables; // one for each character
};

// Reads the corpus that the program's first argument names. A clause that Big5 cannot hold is left
// out; a corpus that gives none ends the program.
std::vector<Clause> readCorpus(int argc, char** argv);
// The same for the second argument, when there is one: other text, typed after learning from the first.
std::optional<std::vector<Clause>> readOtherCorpus(int argc, char** argv);

// The clauses as a text file would hold them: ten to a paragraph, a paragraph a line.
std::string paragraphsOf(std::span<const Clause> clauses);

} // namespace kavel::bench
