// The values of the interface colours.
#include "control/ui/colors.h"

#include "control/ui/appearance.h"

#include <utility>

namespace kavel {
namespace {

constexpr std::pair<Color, COLORREF> fixedColors[] = {
    {Color::red, RGB(0xFF, 0x00, 0x00)},        {Color::blue, RGB(0x00, 0x00, 0xFF)},
    {Color::blueToo, RGB(0x00, 0x00, 0xFF)},    {Color::cyan, RGB(0x00, 0xFF, 0xFF)},
    {Color::white, RGB(0xFF, 0xFF, 0xFF)},      {Color::lime, RGB(0x00, 0xFF, 0x00)},
    {Color::maroon, RGB(0x82, 0x00, 0x37)},     {Color::yellow, RGB(0xFF, 0xFF, 0x00)},
    {Color::navy, RGB(0x00, 0x00, 0x80)},       {Color::azure, RGB(0x00, 0x80, 0xFF)},
    {Color::paleCyan, RGB(0xB4, 0xFF, 0xFF)},   {Color::silver, RGB(0xC0, 0xC0, 0xC0)},
    {Color::paleGreen, RGB(0x64, 0xFF, 0x64)},  {Color::orange, RGB(0xEA, 0x59, 0x13)},
    {Color::cream, RGB(0xFF, 0xFF, 0xE1)},      {Color::magenta, RGB(0xFF, 0x00, 0xFF)},
    {Color::stone, RGB(0xD4, 0xD0, 0xC8)},      {Color::shadow, RGB(0x82, 0x82, 0x82)},
    {Color::green, RGB(0x00, 0x80, 0x00)},      {Color::purple, RGB(0x80, 0x00, 0x80)},
    {Color::grey, RGB(0x80, 0x80, 0x80)},       {Color::accent, RGB(0x1F, 0x7A, 0x68)},
    {Color::accentTint, RGB(0xC4, 0xE6, 0xDC)}, {Color::paper, RGB(0xF7, 0xF9, 0xF8)},
};

constexpr std::pair<Color, int> systemColors[] = {
    {Color::menu, COLOR_MENU},
    {Color::menuText, COLOR_MENUTEXT},
    {Color::highlight, COLOR_HIGHLIGHT},
    {Color::highlightText, COLOR_HIGHLIGHTTEXT},
    {Color::caption, COLOR_ACTIVECAPTION},
    {Color::window, COLOR_WINDOW},
};

} // namespace

COLORREF getUiColor(Color color) {
    if (color == Color::userText)
        return appearance().textColor;
    if (color == Color::userBack)
        return appearance().backColor;
    for (const auto& [name, value] : fixedColors)
        if (name == color)
            return value;
    for (const auto& [name, index] : systemColors)
        if (name == color)
            return GetSysColor(index);
    return RGB(0, 0, 0);
}

} // namespace kavel
