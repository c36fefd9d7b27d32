// The built-in bitmaps by number, and the user's own background.
#include "libs/kvrc32/kvrc32.h"

#include "libs/bitmap_cache.h"
#include "support/win/registry.h"

#include <utility>

using namespace kavel;

namespace {

bool userBgOn = false;
bool userBgUntried = true;
OwnedBitmap userBackground;

HBITMAP namedBitmap(const char* name) {
    return guarded(nullptr, [&] { return cachedBitmap(name); });
}

HBITMAP numberedBitmap(const char* stem, int number, int count) {
    if (number < 0 || number >= count)
        return nullptr;
    return guarded(nullptr, [&] { return cachedBitmap(stem + std::to_string(number)); });
}

HBITMAP loadUserBackground() {
    const std::string path = getRegString("BmpPath");
    return static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

} // namespace

KAVEL_EXPORT HBITMAP getKvBgBmpID(int number) {
    return numberedBitmap("bmp_grpbk", number, backgroundCount);
}

KAVEL_EXPORT HBITMAP getKvTitleBmpID(int number) {
    return numberedBitmap("bmp_title", number, titleCount);
}

KAVEL_EXPORT HBITMAP getKvBannerID(int number) {
    return numberedBitmap("bmp_banner0", number, bannerCount);
}

KAVEL_EXPORT HBITMAP getKvMarkBmpID() {
    return namedBitmap("bmp_kvmark");
}

KAVEL_EXPORT HBITMAP getCompanyLogoBmpID() {
    return namedBitmap("bmp_cpylogo");
}

KAVEL_EXPORT HBITMAP getCurKvBgBmpID(int number) {
    if (number == 0 || !userBgOn)
        return getKvBgBmpID(number);
    if (std::exchange(userBgUntried, false))
        userBackground.reset(guarded(nullptr, loadUserBackground));
    userBgOn = userBackground != nullptr;
    return userBgOn ? userBackground.get() : getKvBgBmpID(0);
}

KAVEL_EXPORT int toggleUserBgBmp() {
    userBgOn = !userBgOn;
    return userBgOn;
}

KAVEL_EXPORT void userBgBmpOn() {
    userBgOn = true;
}

KAVEL_EXPORT void userBgBmpOff() {
    userBgOn = false;
}

KAVEL_EXPORT int isUserBgBmpOn() {
    return userBgOn;
}

KAVEL_EXPORT void resetUserBgBmp() {
    userBackground.reset();
    userBgUntried = true;
}
