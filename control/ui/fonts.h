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

    // Half an ideograph wide, and a little higher than the text.
    int width() const { return cell_.width; }
    int height() const { return cell_.height; }

private:
    OwnedFont font_;
    GlyphFallback fallback_;
    LOGFONTW description_{};
    Size cell_;
};

// The usual Chinese face of this system, that many pixels high.
LOGFONTW chineseFont(int height);

// Makes the shared fonts. False when one of them cannot be had.
bool createFonts();
void deleteFonts();

const Font& windowFont();
// Of the input line.
const Font& userFont();
// Of dialogs and pop-ups: the enlarged font while there is one, else the window font.
const Font& dialogFont();

// Makes it the user font, now and in later runs.
bool setUserFont(const LOGFONTW& description);

// Switches the enlarged dialog font on or off. createFonts() does the first when UserType says so.
void createExtraDlgFont();
bool hasExtraDlgFont();

// Nothing when the file is missing or damaged.
std::optional<LOGFONTW> loadLogFontFile();
bool saveLogFontFile(const LOGFONTW& description);

} // namespace kavel
