// The list of the words that sound like the one at the cursor.
#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/input/input_line.h"
#include "control/windows/lists/panel_wnd.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/symbols/symbols.h"

namespace kavel {
namespace {

constexpr int pageRows = 4;
constexpr int wordColumns = 13;

// Up and Down lead on to the other lists, so the page is kept for the way back.
class sameVcWnd final : public PanelWnd {
public:
    sameVcWnd() : PanelWnd({.columns = 1, .rows = pageRows, .cellColumns = wordColumns}) {}

    bool show() {
        close();
        words_ = centre().link().getCursorVocs();
        pager_.setTotal(static_cast<int>(words_.size()));
        return !words_.empty() && open();
    }

    std::vector<std::string> shownWords() const {
        std::vector<std::string> shown;
        for (int row = 0; isOpen() && row < pager_.count(); ++row)
            shown.push_back(choiceText(pager_.top() + row));
        return shown;
    }

private:
    Size getClientSize() const override {
        return pager_.hasPages() ? cellsToSize(wordColumns + arrowColumns, pageRows)
                                 : cellsToSize(wordColumns, pager_.count());
    }

    void recalcLayout() override {
        PanelWnd::recalcLayout();
        upArrow_.setShown(pager_.hasPages());
        upArrow_.setDimmed(!pager_.hasPrevious());
        downArrow_.setShown(pager_.hasPages());
        downArrow_.setDimmed(!pager_.hasNext());
    }

    std::string choiceText(int index) const override { return words_[index].text; }

    void choose(int index) override {
        close();
        pager_.rewind();
        kvDLL& link = centre().link();
        const int cursor = link.kavelPosFromLeftMost();
        link.locateKavelCursor(words_[index].start);
        link.stabilizeKavelBreakVoc(words_[index].text);
        link.updateKavelBuffer();
        centre().line().clickToCaret(cursor);
    }

    void leaveUpwards() override {
        close();
        openLookupList();
    }

    void leaveDownwards() override {
        close();
        openSymbolPicker();
    }

    bool onOtherKey(Keystroke key) override {
        if (key.held.ctrl || !(key.isEscape() || key.isBackspace() || isCursorKey(key)))
            return false;
        pager_.rewind();
        key.isEscape() ? close() : passToLine(key);
        return true;
    }

    std::vector<kvDLL::PlacedWord> words_;
};

sameVcWnd& homophoneWindow() {
    static sameVcWnd window;
    return window;
}

} // namespace

bool openHomophoneWnd() {
    // While keys are being typed, the word at the cursor is not what the user is after.
    return centre().line().keys().empty() && homophoneWindow().show();
}

std::vector<std::string> shownHomophones() {
    return homophoneWindow().shownWords();
}

} // namespace kavel
