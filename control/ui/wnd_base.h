// The window object: it owns one topmost window that never takes the focus, and paints it whole.
#pragma once

#include "control/ui/control_set.h"
#include "control/ui/fnt_base.h"
#include "support/protocol/commands.h"
#include "support/win/module.h"

namespace kavel {

// How Windows knows a kind of window.
struct WndClass {
    const wchar_t* name;
    const wchar_t* caption;
    WNDPROC procedure; // an export that calls dispatchWndMsg
};

// The body of every window procedure. It finds the window's object and lets no exception out.
LRESULT dispatchWndMsg(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// True too when the class is there already.
bool registerWndClass(const WndClass& windowClass);

// A tiny, hidden window. Null on failure, which is recorded in the setting ErrCode.
OwnedWindow createTopmost(const WndClass& windowClass, HWND owner);

// To onCustomMsg of one of our own windows.
LRESULT sendCustomMsg(HWND window, const CommandRecord& record);

// A handler of keys, clicks or commands may close or even destroy its own object, provided that it
// then returns at once and, where it has a result, says that it took the event.
class wndBase : public fntBase {
public:
    explicit wndBase(const WndClass& windowClass) : class_(windowClass) {}
    wndBase(const wndBase&) = delete;
    wndBase& operator=(const wndBase&) = delete;
    ~wndBase() override;

    // Makes the window, in place of any earlier one, and shows it if the object is visible.
    virtual bool create(HWND owner);
    virtual void destroy();
    // For an object that replaces another of its class. The window stays, and so do those that it owns.
    void takeWindowOf(wndBase& previous);
    HWND getHwnd() const { return hwnd_; }

    // Whether the window is meant to be seen. It is, once placed, unless it has no size or is hidden.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isOnScreen() const { return hwnd_ && IsWindowVisible(hwnd_); }

    // Lays the window out, places it, and shows or hides it. Call it when anything but the paint changed.
    void refreshPos();
    void updateShow(bool visible);
    // Moves the window to getWindowRect() and repaints or hides it, with no new layout or placing.
    void setWindowPos();
    virtual void close();
    // Takes the window off the screen but leaves it visible, so that raise() brings it back.
    void hide();
    void raise();

    // Paints at once, or when the messages next run dry.
    void redraw();
    void invalidate() const;

    // On the screen. setPos only takes note.
    Point getPos() const { return position_; }
    void setPos(Point position) { position_ = position; }
    Rect getWindowRect() const { return Rect::at(position_, addFrameToSize(getClientSize())); }
    // From the window's own corner: all of it, and what lies inside the frame below the title bar.
    Rect getOwnRect() const { return Rect::at({}, getWindowRect().size()); }
    Rect getClientRect() const;

    // True when the key was used.
    virtual bool onKey(std::uint16_t /*key*/) { return false; }
    virtual bool onImeKey(std::uint16_t key, std::int32_t /*keyData*/) { return onKey(key); }

    ControlSet& controls() { return controls_; }
    const ControlSet& controls() const { return controls_; }

protected:
    // The pixels that the cells take up, usually cellsToSize(). Empty keeps the window off the screen.
    virtual Size getClientSize() const = 0;
    // Sets the controls up.
    virtual void recalcLayout() {}
    // Chooses the position with setPos: by default the middle of the screen.
    virtual void fitToScreen();
    virtual Shape shape() const { return {}; }

    // In this order, and then the controls. paintFrame does background, frame and title bar.
    virtual void paintFrame(const Canvas& canvas);
    virtual void paintContents(const Canvas& /*canvas*/) {}
    void paintOutline(const Canvas& canvas) const;

    // The first sees the mouse before the controls, the second only what they left. True when taken.
    virtual bool onMouseHook(const MouseEvent& /*event*/) { return false; }
    // Whether a pressed control is let go as soon as the mouse leaves it, rather than when it is released.
    virtual bool releasesOutside() const { return false; }
    // By default a left press starts dragging the window.
    virtual bool onMouseMsg(const MouseEvent& event);
    // The cursor to show over that point.
    virtual HCURSOR cursorAt(Point point) const;

    virtual void onTimer(UINT_PTR /*id*/) {}
    // After the user has dragged the window, or its edge.
    virtual void onMoved() {}
    virtual void onResized(Size /*window*/) {}
    // The text is that of a command from another process. The default takes the commands of every window.
    virtual void onCustomMsg(const CommandRecord& record, std::string_view text);
    // Sees every message first. A result ends its handling.
    virtual std::optional<LRESULT> onMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    // For an object that borrows its window.
    void attach(HWND window);
    void detach();
    // Shows only that much of the window, for sliding it in.
    void showPart(Rect part);

private:
    friend LRESULT dispatchWndMsg(HWND, UINT, WPARAM, LPARAM) noexcept;

    static constexpr int objectSlot = 0; // where the window keeps the address of its object

    std::optional<LRESULT> dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool onCommonMsg(UINT message, WPARAM wParam);
    void takeCommand(UINT message, LPARAM lParam);
    bool routeMouse(const MouseEvent& event);
    void applyShapeRegion(Size window);

    WndClass class_;
    HWND hwnd_ = nullptr;
    OwnedWindow ownWindow_; // null while hwnd_ is borrowed
    Point position_;
    bool visible_ = false;
    ControlSet controls_;
};

// A window whose texts follow the display code page.
class codBase : public wndBase {
public:
    using wndBase::wndBase;

protected:
    CodePage textCodePage() const override { return displayCodePage(); }
};

} // namespace kavel
