// The pop-up that shows a long list a page at a time, with the buttons that go with it.
#pragma once

#include "control/ui/options.h"
#include "control/ui/popup.h"
#include "control/ui/scroll_bar.h"
#include "control/windows/lists/lst_base.h"
#include "control/windows/menu/menu_command.h"

namespace kavel {

// From the top: the tab of a card, a header line with the button 進階, the grid, and a line of buttons.
class lstWnd : public popBase {
public:
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;
    int charHeight() const override;
    Size extraBorder() const override;

protected:
    struct Traits {
        const char* titlePicture;
        MenuCommand editor; // that 進階 starts
        bool hoverSelects;
    };

    static constexpr int headerRow = 1;
    static constexpr int buttonColumns = 8;
    static constexpr int cellPadding = 4; // a cell is that much wider than its text

    explicit lstWnd(const Traits& traits);

    // Opens the window, in place of an earlier opening. The grid may use `availableWidth` for its texts.
    void setItems(int total, int textWidth, int availableWidth);
    void setTotal(int total);
    const lstBase& list() const { return list_; }

    virtual void drawItem(const Canvas& canvas, Rect cell, int index) const = 0;
    virtual void onChoose(int /*index*/) {}
    // The mouse has rested on the selected item.
    virtual void onRest(int /*index*/) {}
    // Sees the keys that come without Ctrl or Shift, before the list does.
    virtual bool onOwnKey(std::uint16_t key) = 0;

    // A caption and the name of a file, which loses its folders when it is long.
    static std::string titleWithFile(std::string_view caption, const std::string& path);
    int closeButtonColumn() const { return columns() - buttonColumns; }
    void setupButton(TXT_BTN& button, int column, std::string_view label) const;

    void recalcLayout() override;
    void paintContents(const Canvas& canvas) override;

    TXT_BTN closeButton_{*this};
    TXT_BTN advancedButton_{*this};
    ButtonGroup keyFilter_;

private:
    class LST_ITEM_BTN : public WND_BTN {
    public:
        LST_ITEM_BTN(lstWnd& window, int place);
        int index() const { return window_.list_.top() + place_; }

    private:
        void paintFace(const Canvas& canvas, Rect rect) const override;

        lstWnd& window_;
        int place_;
    };

    Size getClientSize() const override;
    bool onMouseHook(const MouseEvent& event) override;
    void onTimer(UINT_PTR id) override;

    int columns() const;
    int buttonRow() const;
    void showPage();
    void select(int index);
    void onHover(int index, bool over);

    Traits traits_;
    lstBase list_;
    int cellWidth_ = 0;
    Point mouseAtLastKey_;
    ScrollBar scrollBar_{*this};
    std::deque<LST_ITEM_BTN> cells_;
};

} // namespace kavel
