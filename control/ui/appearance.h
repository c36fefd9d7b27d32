// The settings that say how the windows look.
#pragma once

#include "control/ui/shape.h"

#include <windows.h>

namespace kavel {

// The values of the setting MetalID: the colour of title bars and of the three-dimensional frame.
enum class MetalTone { red, grey, blue, green, purple, yellow };

struct Appearance {
    static constexpr int lastBackground = 8;
    static constexpr COLORREF defaultBackColor = RGB(0xC0, 0xC0, 0xC0);

    bool backgroundOn = true;               // BgBmp
    int background = 1;                     // BgBmpID
    bool userBackground = false;            // UserBkBmp: the file that BmpPath names
    bool metal3D = false;                   // Metal3D
    MetalTone metalTone = MetalTone::grey;  // MetalID
    ShapeKind padShape = ShapeKind::square; // WndType
    COLORREF textColor = RGB(0, 0, 0);      // CustFgColor
    COLORREF backColor = defaultBackColor;  // CustBgColor
};

const Appearance& appearance();

// At start-up.
void loadAppearance();

// Stores the settings and has the user's background read anew. The caller refreshes the windows.
void setAppearance(const Appearance& wanted);

// The tile behind the windows. It belongs to the bitmap library.
HBITMAP currentBackground();

} // namespace kavel
