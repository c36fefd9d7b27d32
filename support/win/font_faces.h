// Which type faces the system has, and which of them draws a character.
#pragma once

#include "support/win/handles.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kavel {

// A Ming face, as the system's own Chinese faces are, with every symbol and tone mark of Big5 and drawn
// bitmaps for the small sizes. The sans face that Wine falls back on has blanks for two of the tone marks,
// draws the box lines narrow, and weighs its symbols unlike its characters.
inline constexpr wchar_t mingFace[] = L"AR PL UMing TW";

bool isFaceInstalled(const wchar_t* face);

// How to draw a font of that description. A face that comes with drawn bitmaps is meant to be drawn from
// them, unsmoothed, where its thin strokes stay whole and black; smoothed, its one-pixel lines come out
// grey, or half grey, or barely at all. Other faces are smoothed.
BYTE qualityFor(const LOGFONTW& description);

// Whether the font selected into the device context draws the character. A face may map a character
// to an empty glyph, which would leave a blank where a symbol belongs.
bool hasGlyph(HDC dc, wchar_t character);

// How wide a character is set. A symbol of Chinese text takes the place of an ideograph, and a face that
// draws it as narrow as a letter leaves it small and lost in that place.
enum class CharWidth { narrow, full };

// A font, and fonts of its size and weight in other faces for the characters that it lacks. It does
// not own the font that it is given.
class GlyphFallback {
public:
    GlyphFallback() = default;
    explicit GlyphFallback(HFONT font);

    // The font itself where it draws the character, else the first face that does. A character set full
    // width goes to the first face whose glyph is wide enough for the place, where a face has one.
    HFONT fontFor(wchar_t character, CharWidth width = CharWidth::narrow) const;
    HFONT font() const { return font_; }

private:
    HFONT choose(wchar_t character, CharWidth width) const;
    HFONT standIn(std::size_t index) const;

    HFONT font_ = nullptr;
    LOGFONTW description_{};
    int fullAdvance_ = 0;
    mutable std::vector<std::pair<const wchar_t*, OwnedFont>> standIns_; // made as they are first needed
    mutable std::unordered_map<std::uint32_t, HFONT> chosen_;
};

} // namespace kavel
