// The label that names a toolbar button while the mouse rests on it.
#pragma once

#include "control/ui/popup.h"
#include "control/windows/toolbar/toolbar.h"

namespace kavel {

class TipWnd : public subBase {
public:
    TipWnd();

    bool create(HWND owner) override;
    // Beside the mouse, for a moment.
    void showTip(ToolbarButton button);
    void close() override;

    int frameWidth() const override { return 1; }
    Size extraBorder() const override { return {3, 0}; }

protected:
    Size getClientSize() const override { return cellsToSize(static_cast<int>(text_.size()), 1); }
    void fitToScreen() override;
    void paintFrame(const Canvas& canvas) override;
    void paintContents(const Canvas& canvas) override;
    bool onMouseMsg(const MouseEvent&) override { return true; }
    void onTimer(UINT_PTR id) override;

private:
    std::string_view text_;
};

} // namespace kavel
