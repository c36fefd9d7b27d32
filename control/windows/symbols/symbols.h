// The user's symbols: the pages of KVSYMBOL.TBL, the ones chosen lately, and the windows that offer them.
#pragma once

#include "control/input/input_line.h"
#include "control/windows/symbols/symbol_pages.h"

namespace kavel {

// Read from the file at each call, so that what the symbol editor saves shows at once. No file, no pages.
SymbolPages loadSymbolTbl();
// Nothing once the user has been told why the file gives no page.
std::optional<SymbolPages> loadSymbolTblOrTell();
// For a lookup list: a row for each page.
std::vector<CandidateRow> symbolRows(const SymbolPages& pages);

// The newest first.
std::vector<Big5Char> loadFqSymb();
void addFrequentSymbol(Big5Char symbol);

// Counts the symbol among the frequent ones, types it and speaks it.
void commitSymbol(Big5Char symbol);

// The window of the symbol pages.
void openSymbolPages();
void toggleSymbolPages();
bool isSymbolPageShown();

// The panel of the frequent symbols; while there are none, the symbol pages are toggled instead.
enum class FrequentPage { first, last };
void openFrequentSymbols(FrequentPage page = FrequentPage::first);

// The characters that the typed keys match or, when there are none, that share the keys of the one at
// the cursor. False when there is nothing to show.
bool openSymbolPicker();
bool isSymbolPickerShown();

} // namespace kavel
