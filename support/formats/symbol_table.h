// KVSYMBOL.TBL: a text file with one category of symbols on each line, its name first.
#pragma once

#include "support/text/big5.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavel {

struct SymbolCategory {
    std::string name;
    std::vector<std::string> symbols; // runs of non-blanks: as a rule one character each

    // The name ends at the first blank, so a line that starts with one has an empty name.
    static SymbolCategory parse(std::string_view line);

    bool operator==(const SymbolCategory&) const = default;
};

// The symbols of a category as every program shows them: one character each, without the codes that
// no font agrees on. The categories 日文1 to 日文6 hold the kana, which code page 950 lacks, so that no
// editor of the system's could have put them in.
std::vector<Big5Char> shownSymbols(const SymbolCategory& category);

// The whole file. The limits are those of the control centre, which shows no more than that.
struct SymbolTable {
    static constexpr const char* fileName = "KVSYMBOL.TBL";
    static constexpr std::size_t maxPages = 20;
    static constexpr std::size_t maxSymbols = 120;

    std::vector<SymbolCategory> categories; // a blank line is one without a name or symbols

    static SymbolTable parse(std::string_view text);
    std::string serialize() const;
};

} // namespace kavel
