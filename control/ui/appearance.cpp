// Reading and storing the look of the windows.
#include "control/ui/appearance.h"

#include "control/ui/dc_base.h"
#include "libs/kvrc32/kvrc32.h"
#include "support/win/registry.h"

namespace kavel {
namespace {

Appearance current;

// In a setting 0 stands for "not set", so black is stored as its number among the interface colours.
constexpr int storedBlack = 4;

COLORREF loadColor(const char* name, COLORREF fallback) {
    const int stored = getRegInt(name, 0);
    if (stored == 0)
        return fallback;
    return stored == storedBlack ? RGB(0, 0, 0) : static_cast<COLORREF>(stored);
}

void saveColor(const char* name, COLORREF color) {
    saveRegInt(name, color == RGB(0, 0, 0) ? storedBlack : static_cast<int>(color));
}

// A number outside 0 to `last` counts as 0.
template <typename Choice>
Choice loadChoice(const char* name, Choice fallback, Choice last) {
    const int stored = getRegInt(name, static_cast<int>(fallback));
    return static_cast<Choice>(stored >= 0 && stored <= static_cast<int>(last) ? stored : 0);
}

bool hasManyColors() {
    constexpr int paletteBits = 8;
    return GetDeviceCaps(WindowDc(nullptr).get(), BITSPIXEL) > paletteBits;
}

void applyUserBackground() {
    resetUserBgBmp();
    if (current.userBackground)
        userBgBmpOn();
    else
        userBgBmpOff();
}

} // namespace

const Appearance& appearance() {
    return current;
}

void loadAppearance() {
    const Appearance usual;
    current = {
        .backgroundOn = getRegInt("BgBmp", hasManyColors()) != 0,
        .background = loadChoice("BgBmpID", usual.background, Appearance::lastBackground),
        .userBackground = getRegInt("UserBkBmp", usual.userBackground) != 0,
        .metal3D = getRegInt("Metal3D", usual.metal3D) != 0,
        .metalTone = loadChoice("MetalID", usual.metalTone, MetalTone::yellow),
        .padShape = loadChoice("WndType", usual.padShape, ShapeKind::pencil),
        .textColor = loadColor("CustFgColor", usual.textColor),
        .backColor = loadColor("CustBgColor", usual.backColor),
    };
    applyUserBackground();
}

void setAppearance(const Appearance& wanted) {
    current = wanted;
    saveRegInt("BgBmp", current.backgroundOn);
    saveRegInt("BgBmpID", current.background);
    saveRegInt("UserBkBmp", current.userBackground);
    saveRegInt("Metal3D", current.metal3D);
    saveRegInt("MetalID", static_cast<int>(current.metalTone));
    saveRegInt("WndType", static_cast<int>(current.padShape));
    saveColor("CustFgColor", current.textColor);
    saveColor("CustBgColor", current.backColor);
    applyUserBackground();
}

HBITMAP currentBackground() {
    return getCurKvBgBmpID(current.backgroundOn ? current.background : 0);
}

} // namespace kavel
