// The lookup list: a pop-up of rows, each a label and its characters, from which the user picks one.
#pragma once

#include "control/ui/popup.h"
#include "control/windows/lookup/lookup_grid.h"

#include <deque>

namespace kavel {

class selBase : public popBase {
public:
    selBase();

    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;

protected:
    enum class ChosenBy { key, click };

    // Opens the list, or fills it anew. False, and closed, when there are no rows or too many.
    bool show(std::vector<CandidateRow> rows, int selectedRow = 0);
    // The character at the cursor stands out. Call this when it has changed under the open list.
    void showFocus();
    const LookupGrid& grid() const { return grid_; }

    // At most 14 bytes.
    virtual std::string heading() const = 0;
    // `reading` is that of the character's row. The list is still open: most close it first.
    virtual void choose(Big5Char character, Pcode14 reading, ChosenBy by) = 0;
    // An override ends by calling it.
    virtual bool onListKey(Keystroke key);

    // The button that leads to another list, as Up and Down do with Ctrl. Without a label there is none.
    virtual std::string modeLabel() const { return {}; }
    virtual void toggleMode() {}

    // A list with more buttons puts them into rows of its own, below the common ones.
    virtual int buttonRows() const { return 1; }
    Cells buttonCells(int column, int buttonRow, int columns) const;
    void setupButton(TXT_BTN& button, Cells cells, std::string_view label) const;

    Size extraBorder() const override;
    Size getClientSize() const override;
    void recalcLayout() override;
    void fitToScreen() override;
    void paintContents(const Canvas& canvas) override;

private:
    // The controls of one row of the page.
    struct Line {
        Line(selBase& list, int place);

        KVBK_TXT_BTN label;
        ArrowButton previous;
        ArrowButton next;
        std::deque<KVBK_TXT_BTN> items;
    };

    void layOutLine(Line& line, int place);
    int firstButtonRow() const { return 1 + grid_.pageSize(); }
    void move(std::uint16_t key);
    void chooseColumn(int column, ChosenBy by);

    LookupGrid grid_;
    std::string selectionKeys_;
    Big5Char focus_;
    std::deque<Line> lines_;
    TXT_BTN mode_{*this};
    TXT_BTN cancel_{*this};
    TXT_BTN previousPage_{*this};
    TXT_BTN nextPage_{*this};
};

} // namespace kavel
