// The lookup list whose rows are the symbol pages.
#include "control/windows/lookup/sel_base.h"
#include "control/windows/symbols/symbols.h"
#include "control/windows/toolbar/toolbar.h"

namespace kavel {
namespace {

class SymbolPageWnd final : public selBase {
public:
    void showPages() {
        if (const std::optional<SymbolPages> pages = loadSymbolTblOrTell())
            show(symbolRows(*pages));
        refreshToolbar();
    }

    void close() override {
        selBase::close();
        refreshToolbar();
    }

private:
    std::string heading() const override { return "符號表"; }

    void choose(Big5Char symbol, Pcode14, ChosenBy) override {
        close();
        commitSymbol(symbol);
    }

    // The frequent symbols lie above the first page.
    bool onListKey(Keystroke key) override {
        if (key.code != keycode::up || grid().selectedRow() != 0 || loadFqSymb().empty())
            return selBase::onListKey(key);
        close();
        openFrequentSymbols(FrequentPage::last);
        return true;
    }
};

SymbolPageWnd& symbolPageWindow() {
    static SymbolPageWnd window;
    return window;
}

} // namespace

std::vector<CandidateRow> symbolRows(const SymbolPages& pages) {
    std::vector<CandidateRow> rows;
    for (int page = 0; page < pages.pageCount(); ++page)
        rows.push_back({pages.symbolPage(page).name, {}, pages.symbolPage(page).codes});
    return rows;
}

void openSymbolPages() {
    symbolPageWindow().showPages();
}

void toggleSymbolPages() {
    isSymbolPageShown() ? symbolPageWindow().close() : openSymbolPages();
}

bool isSymbolPageShown() {
    return symbolPageWindow().isOpen();
}

} // namespace kavel
