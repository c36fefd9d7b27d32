// The base of the dialogs that only inform: a few lines, buttons and links in a font of their own.
#pragma once

#include "control/ui/options.h"
#include "control/ui/popup.h"

namespace kavel {

// A part of a dialog that opens a page when it is clicked. Its label, if it has one, is underlined.
class HyperLink : public WND_BTN {
public:
    HyperLink(wndBase& owner, std::function<void()> open) : WND_BTN(owner) { onClick = std::move(open); }

protected:
    void draw(const Canvas& canvas) const override { paintFace(canvas, getRect()); }
    void paintFace(const Canvas& canvas, Rect rect) const override;
};

class InfoDlg : public popBase {
public:
    // False when it cannot be shown.
    bool showInfoDlg();

    const Font& getFont() const override { return font_; }
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;

protected:
    explicit InfoDlg(Cells size) : size_(size) {}

    // The first has the focus. Each closes the dialog before it does anything else.
    void addButton(Cells cells, std::string_view label, std::function<void()> then = {});

    Size getClientSize() const override { return cellsToSize(size_.columns, size_.rows); }
    HCURSOR cursorAt(Point point) const override;

private:
    Cells size_;
    Font font_;
    std::deque<TXT_BTN> buttons_;
    ButtonGroup focusOrder_;
};

} // namespace kavel
