// The window of the on-screen keyboard, and what its forms share.
#pragma once

#include "control/ui/popup.h"

#include <memory>

namespace kavel {

class mpadWnd : public subBase {
public:
    mpadWnd();

    // The setting KBMode: 0 is the small size, 2 the large one.
    void setKbMode(int mode);
    // The input line has changed.
    virtual void followLine() {}

protected:
    // A key that the mouse slides off before the button comes up is not typed.
    bool releasesOutside() const override { return true; }

    // How much a size adds to the width and the height of a cell.
    using Growth = Size[3];

    Size growthOf(const Growth& growths) const { return growths[kbMode_]; }
    // No wider than lets that many columns fit on the screen.
    int fittingWidth(int wanted, int columns) const;

    // Makes the fonts for caps of that size.
    void fitCapFonts(Size cap);
    const Font& capFont() const { return capFont_; }
    // A key's label and, if it has any, the symbols that it types.
    void paintCap(const Canvas& canvas, Rect cap, std::string_view label, std::string_view symbols,
                  Color ink) const;

private:
    void fitToScreen() override;
    bool onMouseHook(const MouseEvent& event) override;

    int kbMode_ = 0;
    Size capSize_;
    Font capFont_;
    Font cornerFont_;
};

// The forms. Those with keys show the caps of the present input method and language.
std::unique_ptr<mpadWnd> makeKeyPad();
std::unique_ptr<mpadWnd> makeHsuPad();
std::unique_ptr<mpadWnd> makePhrasePad();

} // namespace kavel
