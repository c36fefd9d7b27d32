// Where the user's symbols are kept, and how a chosen one is typed.
#include "control/windows/symbols/symbols.h"

#include "control/app/centre.h"
#include "control/app/settings.h"
#include "control/input/input_line.h"
#include "control/input/voice.h"
#include "control/tables/code_table.h"
#include "control/ui/dialogs.h"
#include "control/windows/symbols/frequent_symbols.h"
#include "support/io/file.h"
#include "support/win/install_folder.h"

namespace kavel {
namespace {

constexpr TextSetting FqSymb{"FqSymb"};

} // namespace

SymbolPages loadSymbolTbl() {
    const std::optional<Bytes> file = readFile(getAppFullPath(SymbolTable::fileName));
    return file ? SymbolPages(SymbolTable::parse(asText(*file))) : SymbolPages();
}

std::optional<SymbolPages> loadSymbolTblOrTell() {
    const std::string path = getAppFullPath(SymbolTable::fileName);
    const std::optional<Bytes> file = readFile(path);
    SymbolPages pages = file ? SymbolPages(SymbolTable::parse(asText(*file))) : SymbolPages();
    if (pages.pageCount() != 0)
        return pages;
    showComplaint(tableStatusText(file ? TableStatus::damaged : TableStatus::missing, path));
    return std::nullopt;
}

std::vector<Big5Char> loadFqSymb() {
    return FrequentSymbols::parse(FqSymb.get()).symbols;
}

void addFrequentSymbol(Big5Char symbol) {
    if (FrequentSymbols list{loadFqSymb()}; list.add(symbol))
        FqSymb.set(list.serialize());
}

void commitSymbol(Big5Char symbol) {
    addFrequentSymbol(symbol);
    centre().line().inputBig5Char(symbol);
    centre().voice().speakBig5Char(symbol);
}

} // namespace kavel
