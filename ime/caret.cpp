// The system caret, and the composition point of applications that draw their own.
#include "ime/caret.h"

#include "ime/centre_link.h"
#include "ime/focus_window.h"
#include "ime/input_context.h"
#include "support/win/registry.h"

#include <algorithm>
#include <cstdlib>

namespace kavel::ime {
namespace {

constexpr int belowCaret = 20;

LOGFONTW stockFont(int which) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(which), sizeof font, &font);
    return font;
}

// The size of a Chinese character in the screen's font.
Size measureScreenCharacter() {
    LOGFONTW description = stockFont(SYSTEM_FONT);
    if (description.lfCharSet != CHINESEBIG5_CHARSET) {
        description.lfCharSet = CHINESEBIG5_CHARSET;
        description.lfFaceName[0] = L'\0';
    }
    const OwnedFont font(CreateFontIndirectW(&description));
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), font.get());
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), L"翠", 1, &size);
    return {size.cx, size.cy};
}

Area workArea() {
    constexpr int smallestEdge = 8;
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    if (area.right < smallestEdge || area.bottom < smallestEdge)
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {{area.left, area.top}, {area.right - area.left, area.bottom - area.top}};
}

// A missing value is written, so that the user can find and change it.
int readDistance(HKEY key, const char* name, int fallback) {
    int value = fallback;
    DWORD size = sizeof value;
    DWORD type = REG_DWORD;
    auto* const bytes = reinterpret_cast<BYTE*>(&value);
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, bytes, &size);
    if (status == ERROR_FILE_NOT_FOUND)
        RegSetValueExA(key, name, 0, REG_DWORD, bytes, sizeof value);
    return status == ERROR_SUCCESS && type == REG_DWORD ? value : fallback;
}

PlacementRules readPlacementRules(Size character) {
    constexpr int toleratedCharacters = 4;
    const OwnedKey key = createKey(HKEY_CURRENT_USER, "Control Panel\\Input Method");
    const int borderX = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXBORDER);
    const int borderY = GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYBORDER);
    return {workArea(),
            {character.width + 2 * borderX, character.height + 2 * borderY},
            readDistance(key.get(), "Parallel Distance", 0),
            readDistance(key.get(), "Perpendicular Distance", character.height),
            readDistance(key.get(), "Parallel Tolerance", toleratedCharacters * character.width),
            readDistance(key.get(), "Perpendicular Tolerance", character.height)};
}

Point onScreen(HWND window, POINT point) {
    ClientToScreen(window, &point);
    return {point.x, point.y};
}

Point placeBelowSystemCaret() {
    POINT caret{};
    GetCaretPos(&caret);
    return onScreen(GetFocus(), {caret.x, caret.y + belowCaret});
}

} // namespace

CaretReporter::CaretReporter()
    : ignoreSystemCaret_(getRegInt("DefOffCaret", 0) == 1), screenCharacter_(measureScreenCharacter()),
      rules_(readPlacementRules(screenCharacter_)) {}

void CaretReporter::report(HIMC context) {
    const bool useCompositionPoint = ignoreSystemCaret_ || detectTargetWindow() == TargetKind::drawsOwnCaret;
    if (const auto place = useCompositionPoint ? placeNearCompositionPoint(context) : placeBelowSystemCaret())
        centreLink().send(Command::caretPos, place->x, place->y);
}

std::optional<Point> CaretReporter::placeNearCompositionPoint(HIMC handle) {
    const InputContext context(handle);
    if (!context)
        return std::nullopt;
    const LOGFONTW& font = context->lfFont = stockFont(SYSTEM_FIXED_FONT);
    const int width = font.lfWidth ? 2 * std::abs(font.lfWidth) : std::abs(font.lfHeight);
    const int height = font.lfHeight ? std::abs(font.lfHeight) : width;
    const Area cell{onScreen(context->hWnd, context->cfCompForm.ptCurrentPos),
                    {std::max(width, screenCharacter_.width), std::max(height, screenCharacter_.height)}};
    const std::optional<Point> place = placeNear(cell, rules_, previous_);
    if (place)
        previous_ = place;
    return place;
}

} // namespace kavel::ime
