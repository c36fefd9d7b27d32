// What the pop-ups that show the user's words and phrases have in common.
#pragma once

#include "control/ui/wnd_base.h"

namespace kavel {

// The colours that tell the kinds of word apart.
namespace wordInk {
inline constexpr Color own = Color::black;
inline constexpr Color builtIn = Color::maroon;
inline constexpr Color suppressed = Color::grey;
} // namespace wordInk

inline constexpr char phrasePicture[] = "bmp_phrase";
inline constexpr char dictionaryPicture[] = "bmp_subdic";

// Room for the outline of a card round a window's cells.
inline constexpr Size cardBorder{8, 6};

// An index card round those cells. Their first row is its tab, which shows the picture.
void drawCard(const Canvas& canvas, const wndBase& window, Cells cells, int extraHeight,
              std::string_view picture);

} // namespace kavel
