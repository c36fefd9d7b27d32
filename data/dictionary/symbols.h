// The punctuation and the symbols that both engines' code tables hold.
#pragma once

#include "support/text/big5.h"

namespace kavel::data {

struct SymbolList {
    char key;
    std::vector<Big5Char> characters; // the default first
};

// What each punctuation key can stand for.
std::vector<SymbolList> punctuationKeys();

// The pages of symbols, from A to T. Between them they hold every symbol once.
std::vector<SymbolList> symbolGroups();

} // namespace kavel::data
