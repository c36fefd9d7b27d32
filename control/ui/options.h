// Check boxes, radio items and tabs, and the groups in which the keyboard moves among controls.
#pragma once

#include "control/input/keystroke.h"
#include "control/ui/controls.h"

#include <deque>
#include <span>

namespace kavel {

// A label in its cells, with a box in the two columns before them.
class OptionControl : public WND_BTN {
public:
    static constexpr int boxColumns = 2;

    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { change(checked_, checked); }
    void toggleChecked() { setChecked(!checked_); }

    Rect getRect() const override;

protected:
    explicit OptionControl(wndBase& owner) : WND_BTN(owner, ButtonLook::plain) {}

    void draw(const Canvas& canvas) const override;
    void paintFace(const Canvas& canvas, Rect rect) const override;
    virtual void paintBox(const Canvas& canvas, Rect box) const = 0;

    Color boxColor() const { return isDimmed() ? Color::stone : Color::white; }
    Color edgeColor() const { return isHovered() ? Color::accent : Color::shadow; }
    Color markColor() const { return isDimmed() ? Color::shadow : Color::accent; }

private:
    bool checked_ = false;
};

// A click toggles it before onClick is called.
class CheckBox : public OptionControl {
public:
    explicit CheckBox(wndBase& owner) : OptionControl(owner) {}

    void click() override;

protected:
    void paintBox(const Canvas& canvas, Rect box) const override;
};

class RadioButton : public OptionControl {
public:
    explicit RadioButton(wndBase& owner) : OptionControl(owner) {}

protected:
    void paintBox(const Canvas& canvas, Rect box) const override;
};

// Radio items of which at most one is checked.
class RadioGroup {
public:
    static constexpr int none = -1;

    explicit RadioGroup(wndBase& owner) : owner_(owner) {}
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    // The user has chosen another item.
    std::function<void(int index)> onSelect;

    RadioButton& add(Cells cells, std::string_view label);
    std::deque<RadioButton>& items() { return items_; }

    int selected() const;
    // Does not call onSelect.
    void selectRadio(int index);
    void setDimmed(bool dimmed);

private:
    void choose(int index);

    wndBase& owner_;
    std::deque<RadioButton> items_;
};

// Controls among which the keyboard focus moves, in the order of adding. Pressing one focuses it.
// They must outlive the group.
class ButtonGroup {
public:
    void add(WND_BTN& control);
    void add(RadioGroup& radios);

    // Null while the focus is outside the group.
    WND_BTN* focused() const;
    // Shows or hides them all, as a page that comes and goes.
    void setShown(bool shown);

    // Tab and Shift+Tab move the focus round the controls that are enabled. The key brings its modifiers
    // as it was forwarded, for by now the keyboard may hold others.
    bool onKey(Keystroke key);
    // So do the arrow and page keys, Home and End, without Ctrl; Space clicks the focused control.
    bool onOptionKey(Keystroke key);

private:
    // From null, to the first or the last.
    void moveFocus(const WND_BTN* from, int step);

    std::vector<WND_BTN*> controls_;
};

// A row of tabs, which stands on the top edge of the page that it selects.
class TabStrip {
public:
    explicit TabStrip(wndBase& owner) : owner_(owner) {}

    // The user has chosen another tab.
    std::function<void(int index)> onSelect;

    // The first tab takes those cells, and the others follow it. The first is selected.
    void setup(Cells first, std::span<const std::string_view> labels);
    int selected() const { return selected_; }
    // Does not call onSelect.
    void select(int index);

    // For the window's paintContents: the frame of the page, whose top row is the one below the tabs.
    void drawPage(const Canvas& canvas, Cells page) const;

private:
    class Tab : public TXT_BTN {
    public:
        using TXT_BTN::TXT_BTN;

    protected:
        // The strip labels its tabs, with the names of whole pages.
        std::size_t labelLimit() const override { return std::string::npos; }
        void paintPart(const Canvas& canvas, Rect rect) const override;
        void paintFace(const Canvas& canvas, Rect rect) const override;
    };

    wndBase& owner_;
    std::deque<Tab> tabs_;
    int selected_ = 0;
};

} // namespace kavel
