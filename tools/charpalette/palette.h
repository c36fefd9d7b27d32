// The symbol table while it is being edited.
#pragma once

#include "support/formats/symbol_table.h"

namespace kavel {

class Palette {
public:
    struct Row {
        int number; // as shown; it stays when a row before it is deleted
        SymbolCategory category;
    };
    struct ImportResult {
        int added = 0;
        std::vector<std::string> overlaps; // the lines whose name was taken
    };

    explicit Palette(const SymbolTable& table);

    const std::vector<Row>& rows() const { return rows_; }
    std::size_t mostSymbols() const;
    SymbolTable table() const;
    // Whether the control centre would leave out some of it.
    bool exceedsLimits() const;

    // Holds the symbols as the control centre shows them.
    void add(SymbolCategory category);
    void remove(std::size_t row);
    void setSymbols(std::size_t row, std::vector<std::string> symbols);
    ImportResult import(std::string_view text);

private:
    std::vector<Row> rows_;
};

} // namespace kavel
