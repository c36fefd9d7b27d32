// kvrc32: the backgrounds, titles and marks of Kavel's windows.
// The library keeps every bitmap that it hands out, so callers never delete one. Null means none.
#pragma once

#include <windows.h>

namespace kavel {
inline constexpr int backgroundCount = 10;
inline constexpr int titleCount = 2;
inline constexpr int bannerCount = 5;
} // namespace kavel

extern "C" {

// Pale tiles of 64 by 64 pixels, on which black text reads well. Number 0 is plain.
HBITMAP getKvBgBmpID(int number);
// 240 by 48 pixels: the product's name on green (0) or on white (1).
HBITMAP getKvTitleBmpID(int number);
// This edition comes without banners.
HBITMAP getKvBannerID(int number);
// 48 by 48 pixels.
HBITMAP getKvMarkBmpID();
// 120 by 32 pixels.
HBITMAP getCompanyLogoBmpID();

// The background of that number or, while the user's own is on, the file that the setting BmpPath names.
// Number 0 is always the built-in one. A file that cannot be read turns the user's background off.
HBITMAP getCurKvBgBmpID(int number);

// Returns the new state, 1 or 0.
int toggleUserBgBmp();
void userBgBmpOn();
void userBgBmpOff();
int isUserBgBmpOn();
// Deletes the user's bitmap, so that the next request reads the file again.
void resetUserBgBmp();

} // extern "C"
