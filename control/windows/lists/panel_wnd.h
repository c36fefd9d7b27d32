// The small pop-ups at the input line's cursor that offer a page of choices, each with its key.
#pragma once

#include "control/ui/popup.h"
#include "control/windows/lists/choice_keys.h"

#include <deque>

namespace kavel {

// Under the cursor or, where the screen ends, above it.
Point placeAtCursor(const wndBase& window);

class PanelWnd : public popBase {
public:
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;
    int charWidth() const override { return getFont().width() + 1; }
    int charHeight() const override { return 3 * charWidth() + 2; }

protected:
    struct Grid {
        int columns;
        int rows;
        int cellColumns;
        int firstRow = 0;
    };

    static constexpr int arrowColumns = 2;

    explicit PanelWnd(const Grid& grid);

    virtual std::string choiceText(int index) const = 0;
    virtual void choose(int index) = 0;
    // Up on the first page, and Down on the last.
    virtual void leaveUpwards() {}
    virtual void leaveDownwards() {}
    // Any key but those that choose or turn the page.
    virtual bool onOtherKey(Keystroke key) { return popBase::onKey(key.code); }
    // The keys as the cells show them.
    virtual std::string_view choiceKeys() const;

    void turnUp();
    void turnDown();
    // Closes the panel, and has the input line take the key.
    void passToLine(Keystroke key);

    // The arrows stand to the right of the first row and the last.
    void recalcLayout() override;

    Pager pager_;
    ArrowButton upArrow_{*this, Direction::up};
    ArrowButton downArrow_{*this, Direction::down};

private:
    // The first byte of its label is the key.
    class Cell : public WND_BTN {
    public:
        explicit Cell(wndBase& panel, ButtonLook look) : WND_BTN(panel, look) {}

    private:
        void paintFace(const Canvas& canvas, Rect rect) const override;
    };

    void fitToScreen() override { setPos(placeAtCursor(*this)); }

    Grid grid_;
    std::deque<Cell> cells_;
};

// The keys that move the line's cursor sideways.
bool isCursorKey(Keystroke key);

} // namespace kavel
