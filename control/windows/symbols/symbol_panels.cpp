// The two panels of eight characters: the picker, and the frequent symbols.
#include "control/app/centre.h"
#include "control/input/input_line.h"
#include "control/tables/code_table.h"
#include "control/windows/lists/panel_wnd.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/menu/popup_menu.h"
#include "control/windows/symbols/symbols.h"

namespace kavel {
namespace {

constexpr int cellsInRow = 4;
constexpr int cellRows = 2;
constexpr int cellColumns = 4;
constexpr int panelColumns = 18;

// A panel of the input line's. The right button opens the menu here as it does on the line, and chooses
// no cell.
class LinePanel : public PanelWnd {
protected:
    using PanelWnd::PanelWnd;

    bool onMouseHook(const MouseEvent& event) override {
        if (event.action != MouseAction::rightDown && event.action != MouseAction::rightUp)
            return PanelWnd::onMouseHook(event);
        if (event.action == MouseAction::rightUp)
            showPopupMenu();
        return true;
    }
};

class SymbolPicker final : public LinePanel {
public:
    SymbolPicker() : LinePanel({cellsInRow, cellRows, cellColumns}) {}

    bool show() {
        close();
        candidates_ = centre().line().candidates();
        candidates_.resize(std::min<std::size_t>(candidates_.size(), tblBase::maxMatches));
        pager_.rewind();
        pager_.setTotal(static_cast<int>(candidates_.size()));
        return !candidates_.empty() && open();
    }

private:
    Size getClientSize() const override { return cellsToSize(panelColumns, cellRows); }
    std::string choiceText(int index) const override { return candidates_[index].character.text(); }

    std::string_view choiceKeys() const override {
        return centre().inputKind() == InputKind::zhuyin ? PanelWnd::choiceKeys() : choiceDigits;
    }

    void choose(int index) override {
        close();
        centre().line().chooseCandidate(candidates_[index]);
    }

    void leaveUpwards() override {
        close();
        if (!openHomophoneWnd())
            openLookupList();
    }

    bool onOtherKey(Keystroke key) override {
        if (key.held.shift && (key.code == keycode::left || key.code == '<'))
            turnUp();
        else if (key.held.shift && (key.code == keycode::right || key.code == '>'))
            turnDown();
        else if (key.isEscape() || isCursorKey(key))
            passToLine(key);
        else
            return false;
        return true;
    }

    std::vector<Candidate> candidates_;
};

// A line of text above the cells, and another below that ends in the way to all the symbols.
class FrequentPanel final : public LinePanel {
public:
    FrequentPanel() : LinePanel({cellsInRow, cellRows, cellColumns, 1}) {}

    void show(std::vector<Big5Char> symbols, FrequentPage page) {
        close();
        symbols_ = std::move(symbols);
        pager_.rewind();
        pager_.setTotal(static_cast<int>(symbols_.size()));
        if (page == FrequentPage::last)
            pager_.next();
        open();
    }

    Size extraBorder() const override { return {3, 0}; }

private:
    static constexpr int lastRow = cellRows + 1;
    static constexpr int textColumns = panelColumns - arrowColumns;

    Size getClientSize() const override { return cellsToSize(panelColumns + 1, lastRow + 1); }
    std::string choiceText(int index) const override { return symbols_[index].text(); }

    void recalcLayout() override {
        LinePanel::recalcLayout();
        downArrow_.setup({textColumns + 1, lastRow, arrowColumns});
        upArrow_.adjust({charWidth(), 0});
    }

    void paintContents(const Canvas& canvas) override {
        canvas.drawText(cellToPixels({0, 0, panelColumns + 1}), "您最近使用的符號如下", Color::accent);
        canvas.drawText(cellToPixels({0, lastRow, textColumns + 1}), "要看全部符號表請按", Color::accent);
    }

    void choose(int index) override {
        close();
        centre().line().inputBig5Char(symbols_[index]);
    }

    void leaveDownwards() override {
        close();
        openSymbolPages();
    }

    // The hot key that opened the panel leads on to the symbol pages.
    bool onOtherKey(Keystroke key) override {
        if (!key.held.ctrl || key.code != '7')
            return LinePanel::onOtherKey(key);
        leaveDownwards();
        return true;
    }

    std::vector<Big5Char> symbols_;
};

SymbolPicker& symbolPicker() {
    static SymbolPicker picker;
    return picker;
}

} // namespace

bool openSymbolPicker() {
    return symbolPicker().show();
}

bool isSymbolPickerShown() {
    return symbolPicker().isOpen();
}

void openFrequentSymbols(FrequentPage page) {
    static FrequentPanel panel;
    if (std::vector<Big5Char> symbols = loadFqSymb(); symbols.empty())
        toggleSymbolPages();
    else
        panel.show(std::move(symbols), page);
}

} // namespace kavel
