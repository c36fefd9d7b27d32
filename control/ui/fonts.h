// The fonts that the windows share, and the file that keeps the user's own.
#pragma once

#include "control/ui/geometry.h"
#include "support/win/font_faces.h"

#include <optional>

namespace kavel {

// A font and its character cell. Where the face is not installed, another that has Chinese stands in.
class Font {
public:
    // False leaves the previous font in place.
    bool create(const LOGFONTW& wanted);

    explicit operator bool() const { return font_ != nullptr; }
    HFONT handle() const { return font_.get(); }
    // The font that draws that character: this one, or one of its size in a face that has it.
    HFONT handleFor(wchar_t character, CharWidth width = CharWidth::narrow) const;
    const LOGFONTW& description() const { return description_; }
    // False where another face stands in for the one asked for.
    bool hasOwnFace() const { return hasOwnFace_; }

    // As wide as the font's average character, which in a Chinese face is half an ideograph, and a
    // little higher than the text.
    int width() const { return cell_.width; }
    int height() const { return cell_.height; }

private:
    OwnedFont font_;
    GlyphFallback fallback_;
    LOGFONTW description_{};
    Size cell_;
    bool hasOwnFace_ = false;
};

inline constexpr wchar_t brailleFace[] = L"SimBraille";

// The usual Chinese face of this system, that many pixels high.
LOGFONTW chineseFont(int height);
const wchar_t* chineseFace();
// The system's fixed font in that face, and that high unless the height is 0.
LOGFONTW fixedChineseFont(int height = 0);

// Makes the shared fonts. False when one of them cannot be had.
bool createFonts();
void deleteFonts();

// The window font has the metrics of the system's fixed font, as have the two after it.
const Font& windowFont();
const Font& smallFont();
// Of Braille ASCII, where the system has the face.
const Font& brailleFont();
// Of the input line.
const Font& userFont();
// Of dialogs and pop-ups: the enlarged font while there is one, else the window font.
const Font& dialogFont();

// Makes it the user font, now and in later runs. An enlarged dialog font takes its face.
bool setUserFont(const LOGFONTW& description);

// Switches the enlarged dialog font on or off; it has the face of the user font. createFonts() does the
// first when UserType says so.
void createExtraDlgFont();
bool hasExtraDlgFont();

// Nothing when the file is missing or damaged.
std::optional<LOGFONTW> loadLogFontFile();
bool saveLogFontFile(const LOGFONTW& description);

} // namespace kavel
