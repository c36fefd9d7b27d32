// Ctrl+Alt+X in Cangjie, as the user sees it: what the pad draws after the turn, and what Enter sends.
#include "support/protocol/commands.h"
#include "support/win/code_page.h"
#include "tests/scenarios/centre_windows.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr int charWidth = 24; // two cells, in the font of a new installation

// The ink of the last character that the pad draws. The focus box is no ink.
struct Glyph {
    LONG left = 0, right = 0;
    std::vector<bool> ink;

    LONG width() const { return right - left; }
    bool operator==(const Glyph&) const = default;
};

// Text is drawn black; the bars under words and the focus box are in colour.
bool isInk(COLORREF pixel) {
    constexpr int darkest = 0x60;
    return GetRValue(pixel) < darkest && GetGValue(pixel) < darkest && GetBValue(pixel) < darkest;
}

// The line may hold already what the pad has still to draw. A spoiled pixel that the pad has mended says
// that it has begun to draw all that it was told to, and a message answered after that that it is done.
void letPadDraw(HWND pad) {
    const RECT pixel{0, 0, 1, 1};
    InvalidateRect(pad, &pixel, FALSE);
    REQUIRE(eventually([&] { return !GetUpdateRect(pad, nullptr, FALSE); }));
    constexpr UINT patienceMs = 30'000;
    SendMessageTimeoutW(pad, WM_NULL, 0, 0, SMTO_NORMAL, patienceMs, nullptr);
}

// What the pad draws of the line as it is now, or later.
Glyph lastGlyph() {
    const HWND pad = waitForWindow(padWindowClass);
    letPadDraw(pad);
    const SIZE size = sizeOf(pad);
    const Picture picture = pictureOf(pad);
    const auto hasInk = [&](LONG x) {
        for (LONG y = 0; y < size.cy; ++y)
            if (isInk(picture[y * size.cx + x]))
                return true;
        return false;
    };
    Glyph glyph;
    LONG x = size.cx - 1;
    while (x >= 0 && !hasInk(x))
        --x;
    glyph.right = x + 1;
    while (x >= 0 && hasInk(x))
        --x;
    glyph.left = x + 1;
    for (LONG y = 0; y < size.cy; ++y)
        for (x = glyph.left; x < glyph.right; ++x)
            glyph.ink.push_back(isInk(picture[y * size.cx + x]));
    return glyph;
}

// The pad has drawn a line of so many characters.
Glyph drawnLine(int characters) {
    Glyph glyph;
    const bool drawn = eventually([&] {
        const std::size_t line = lineText().size();
        glyph = lastGlyph();
        const LONG middle = (glyph.left + glyph.right) / 2;
        return line == 2u * characters && middle / charWidth == characters - 1;
    });
    if (!drawn)
        screenshot("turn-line");
    REQUIRE(drawn);
    return glyph;
}

} // namespace

TEST_CASE(
    "Ctrl+Alt+X turns 日 and 曰 wherever it stands, the pad draws the turn, and Enter sends what it draws") {
    const Typist notepad({{"ImeID", 3}});
    // In the order in which a user meets it: each turn is learned, so the same keys may show the other
    // character the next time, and the turn then takes it back.
    struct Step {
        const char* keys;
        int left;
        int characters;
    };
    constexpr Step steps[] = {{"a ", 0, 1},   {"onf a ", 1, 2}, {"onf a ", 0, 2},
                              {"a a ", 1, 2}, {"a a ", 1, 2},   {"onf a ", 0, 2}};
    for (const Step& step : steps) {
        CAPTURE(std::string(step.keys));
        CAPTURE(step.left);
        const int characters = step.characters;
        type(step.keys);
        const Glyph typed = drawnLine(characters);
        const std::wstring shown = widen(lineText());
        for (int i = 0; i < step.left; ++i)
            press(VK_LEFT);
        press({VK_CONTROL, VK_MENU, 'X'});
        Glyph turned;
        CHECK(eventually([&] { return (turned = lastGlyph()) != typed; }));
        type("\n");
        REQUIRE(eventually([&] { return notepad.text().size() == static_cast<std::size_t>(characters); }));
        const std::wstring sent = notepad.text();
        notepad.clear();
        CAPTURE(sent);
        CAPTURE(shown);
        // What stands in front of the turned character stays as it was.
        CHECK(sent.substr(0, characters - 1) == shown.substr(0, characters - 1));
        // The ink of 曰 is wider than that of 日.
        CAPTURE(typed.width());
        CAPTURE(turned.width());
        const bool sentSay = sent.ends_with(L"曰");
        CHECK((sentSay || sent.ends_with(L"日")));
        CHECK(sentSay == (turned.width() > typed.width()));
    }
}
