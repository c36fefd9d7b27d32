// The two forms of the pad that collect a whole line.
#pragma once

#include "control/windows/kpad_wnd.h"

namespace kavel {

// Stays where the user puts it, as wide as the user makes it.
class KpadFixedWnd : public kpadWnd {
public:
    int columns() const override { return columnCount(); }

protected:
    Size lineSize() const override { return {columns() * charWidth(), charHeight() + barRoom()}; }
};

// Stands at the application's caret, as wide as its text, and is gone while the line is empty.
class KpadCaretWnd : public kpadWnd {
public:
    // It starts at `caret` until the application tells of its own.
    explicit KpadCaretWnd(Point caret) : caret_(caret) {}

    bool isCaretFollowing() const override { return true; }
    int columns() const override;
    void followCaret() override;
    void placeAtCaret(Point caret) override;

protected:
    Size lineSize() const override { return {widest_ * charWidth(), charHeight() + barRoom()}; }
    void recalcLayout() override;
    void fitToScreen() override;
    void onMoved() override;

private:
    Point caret_;
    int widest_ = 0; // in cells, since the line was last empty: a pad that shrank would flutter
};

} // namespace kavel
