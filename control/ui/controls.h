// Buttons that have no window of their own. A control made for a window is painted by it and gets the
// mouse from it. Controls cannot be moved: keep many in a std::deque.
#pragma once

#include "control/ui/wnd_base.h"

#include <functional>
#include <string>

namespace kavel {

// Calls a copy of the handler, if there is one, because it may destroy the control that holds it.
template <typename... Arguments>
void notify(std::function<void(Arguments...)> handler, Arguments... arguments) {
    if (handler)
        handler(arguments...);
}

// How a button's face looks.
enum class ButtonLook {
    push,  // a raised button
    key,   // a key cap or a cell of a grid: light, with a thin round frame
    plain, // only its contents until the mouse is over it: a line of a list, a picture on a toolbar
};

class WND_BTN {
public:
    explicit WND_BTN(wndBase& owner, ButtonLook look = ButtonLook::push);
    WND_BTN(const WND_BTN&) = delete;
    WND_BTN& operator=(const WND_BTN&) = delete;
    virtual ~WND_BTN();

    // Only onClick may destroy the window.
    std::function<void()> onClick;
    std::function<void()> onPress;
    std::function<void(bool over)> onHover;

    // Places the control and shows it; until then it is hidden.
    void setup(Cells cells, std::string_view label = {}, ColorPair colors = colors::normal);
    // Moves it off its cells, and makes it larger on each side, by pixels.
    void adjust(Point offset, Size grow = {});
    // Places it by pixels alone.
    void setupAt(Rect rect, std::string_view label = {}, ColorPair colors = colors::normal);

    // Each of these has the window repainted when it changes anything. A label longer than labelLimit()
    // loses its end, never half a character.
    void setLabel(std::string_view label);
    void setColors(ColorPair colors) { change(colors_, colors); }
    void setLook(ButtonLook look) { change(look_, look); }
    void setShown(bool shown) { change(shown_, shown); }
    void hide() { setShown(false); }
    // A dimmed control is drawn in grey and takes no clicks.
    void setDimmed(bool dimmed) { change(dimmed_, dimmed); }
    // The current one of a list, or a key that is locked down.
    void setSelected(bool selected) { change(selected_, selected); }

    const std::string& labelText() const { return label_; }
    bool isShown() const { return shown_; }
    bool isDimmed() const { return dimmed_; }
    bool isSelected() const { return selected_; }
    bool isEnabled() const { return shown_ && !dimmed_; }
    bool isHovered() const { return owner_.controls().hovered() == this; }
    bool isPressed() const { return isHovered() && owner_.controls().pressed() == this; }
    bool hasFocus() const { return owner_.controls().focused() == this; }

    virtual Rect getRect() const;
    virtual bool isMouseOver(Point point) const { return isEnabled() && getRect().contains(point); }
    // Does what a click does.
    virtual void click();
    void takeFocus() { owner_.controls().setFocus(this); }

protected:
    // In bytes. These controls are labelled by the window that owns them, and any length will do.
    virtual std::size_t labelLimit() const { return std::string::npos; }
    // paintPart, paintFace and the focus mark.
    virtual void draw(const Canvas& canvas) const;
    // The background and the frame, by the look and the state.
    virtual void paintPart(const Canvas& canvas, Rect rect) const;
    // The rectangle has been moved when the button is pressed.
    virtual void paintFace(const Canvas& canvas, Rect rect) const = 0;

    // For a control that follows the mouse while the button is down. held() repeats like a key.
    virtual void pressedAt(Point /*point*/) {}
    virtual void draggedTo(Point /*point*/) {}
    virtual void held() {}

    wndBase& owner() const { return owner_; }
    Color ink() const { return dimmed_ ? colors::dimmed.ink : colors_.ink; }

    template <typename Value>
    void change(Value& field, Value value) {
        if (field == value)
            return;
        field = std::move(value);
        owner_.invalidate();
    }

private:
    friend class ControlSet;
    friend class ButtonGroup;

    void show(std::string_view label, ColorPair colors);

    wndBase& owner_;
    ButtonLook look_;
    std::string label_;
    ColorPair colors_;
    std::optional<Cells> cells_;
    Rect rect_; // for a control without cells
    Point offset_;
    Size grow_;
    bool shown_ = false;
    bool dimmed_ = false;
    bool selected_ = false;
    bool focusable_ = false;
};

class TXT_BTN : public WND_BTN {
public:
    static constexpr std::size_t longestLabel = 10;

    explicit TXT_BTN(wndBase& owner, ButtonLook look = ButtonLook::push, Align align = Align::centre)
        : WND_BTN(owner, look), align_(align) {}

protected:
    std::size_t labelLimit() const override { return longestLabel; }
    void paintFace(const Canvas& canvas, Rect rect) const override;

private:
    Align align_;
};

// A text on the window's own background.
class KVBK_TXT_BTN : public TXT_BTN {
public:
    explicit KVBK_TXT_BTN(wndBase& owner, Align align = Align::centre)
        : TXT_BTN(owner, ButtonLook::plain, align) {}
};

// A key cap.
class KEYIN_BTN : public TXT_BTN {
public:
    explicit KEYIN_BTN(wndBase& owner) : TXT_BTN(owner, ButtonLook::key) {}
};

// A line of a list. The first three bytes of its label, the key that chooses it, stand out.
class VOCA_BTN : public WND_BTN {
public:
    static constexpr std::size_t keyColumns = 3;
    static constexpr std::size_t longestLabel = 14;

    explicit VOCA_BTN(wndBase& owner) : WND_BTN(owner, ButtonLook::plain) {}

protected:
    std::size_t labelLimit() const override { return longestLabel; }
    void paintFace(const Canvas& canvas, Rect rect) const override;
};

// A picture that fills the button.
class BMP_BTN : public WND_BTN {
public:
    explicit BMP_BTN(wndBase& owner) : WND_BTN(owner, ButtonLook::plain) {}

    // The bitmap stays the caller's.
    void setBitmap(HBITMAP bitmap) { change(bitmap_, bitmap); }

protected:
    void paintFace(const Canvas& canvas, Rect rect) const override;

private:
    HBITMAP bitmap_ = nullptr;
};

class ArrowButton : public WND_BTN {
public:
    ArrowButton(wndBase& owner, Direction direction, ButtonLook look = ButtonLook::plain)
        : WND_BTN(owner, look), direction_(direction) {}

protected:
    void paintFace(const Canvas& canvas, Rect rect) const override;

private:
    Direction direction_;
};

// The close box at the right end of a title bar. It is there whenever the title bar is.
class EXIT_BTN : public WND_BTN {
public:
    explicit EXIT_BTN(wndBase& owner);

    Rect getRect() const override;

protected:
    void paintFace(const Canvas& canvas, Rect rect) const override;
};

} // namespace kavel
