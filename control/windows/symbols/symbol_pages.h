// The named pages of symbols that the symbol table lists.
#pragma once

#include "support/formats/symbol_table.h"
#include "support/text/big5.h"

#include <optional>

namespace kavel {

struct SymbolPage {
    std::string name;
    std::vector<Big5Char> codes;
};

class SymbolPages {
public:
    static constexpr std::size_t maxNameBytes = 7;

    SymbolPages() = default;
    // Keeps what is within the table's limits. The pages 日文1 to 日文6 are filled with the kana.
    explicit SymbolPages(const SymbolTable& table);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Without a name or codes when there is no such page.
    const SymbolPage& symbolPage(int page) const;
    // The first page that holds the symbol.
    std::optional<int> findSymbolPage(Big5Char symbol) const;

private:
    std::vector<SymbolPage> pages_;
};

} // namespace kavel
