#include "libs/kvrc32/kvrc32.h"
#include "libs/kvtbar2/kvtbar2.h"
#include "support/io/path.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "support/win/registry.h"
#include "tests/driver/desktop.h"
#include "tests/support/test.h"

#include <map>

using namespace kavel;

namespace {

std::string sizeOf(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return std::to_string(description.bmWidth) + 'x' + std::to_string(description.bmHeight);
}

} // namespace

TEST_CASE("kvrc32 hands out each of its bitmaps, and always the same one") {
    for (int number = 0; number < backgroundCount; ++number)
        CHECK(sizeOf(getKvBgBmpID(number)) == "64x64");
    CHECK(sizeOf(getKvTitleBmpID(0)) == "240x48");
    CHECK(sizeOf(getKvTitleBmpID(1)) == "240x48");
    CHECK(sizeOf(getKvMarkBmpID()) == "48x48");
    CHECK(sizeOf(getCompanyLogoBmpID()) == "120x32");
    CHECK(getCurKvBgBmpID(3) == getKvBgBmpID(3));
    for (const HBITMAP none : {getKvBgBmpID(-1), getKvBgBmpID(10), getKvTitleBmpID(2), getKvBannerID(1)})
        CHECK(none == nullptr);
}

TEST_CASE("the user's background is read once, until it is reset") {
    saveRegString("BmpPath", "C:\\missing.bmp");
    CHECK(toggleUserBgBmp() == 1);
    CHECK(getCurKvBgBmpID(3) == getKvBgBmpID(0));
    CHECK(isUserBgBmpOn() == 0);

    test::screenshot("user-background");
    saveRegString("BmpPath", joinPath(test::sandboxPath("KAVEL_SHOTS"), "user-background.bmp"));
    userBgBmpOn();
    CHECK(getCurKvBgBmpID(3) == getKvBgBmpID(0));

    resetUserBgBmp();
    userBgBmpOn();
    const HBITMAP own = getCurKvBgBmpID(3);
    CHECK(sizeOf(own) == "1024x768");
    CHECK(getCurKvBgBmpID(5) == own);
    CHECK(getCurKvBgBmpID(0) == getKvBgBmpID(0));
    userBgBmpOff();
    CHECK(getCurKvBgBmpID(5) == getKvBgBmpID(5));
}

TEST_CASE("a damaged picture is shown as it is, or gives way to the plain background") {
    const OwnedWindow small(
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 8, 4, nullptr, nullptr, nullptr, nullptr));
    test::screenshot("small-background", small.get());
    const std::string picture =
        test::fileText(joinPath(test::sandboxPath("KAVEL_SHOTS"), "small-background.bmp"));
    const test::TempFolder folder;
    saveRegString("BmpPath", folder / "own.bmp");

    std::map<bool, int> outcomes;
    test::forEachDamagedCopy(asBytes(picture), [&](ByteView file) {
        test::writeText(folder / "own.bmp", asText(file));
        resetUserBgBmp();
        userBgBmpOn();
        const HBITMAP shown = getCurKvBgBmpID(3);
        REQUIRE(sizeOf(shown) != "0x0");
        const bool isOwn = shown != getKvBgBmpID(0);
        REQUIRE(isUserBgBmpOn() == isOwn);
        ++outcomes[isOwn];
    });
    CHECK(outcomes.size() == 2);
}

TEST_CASE("kvtbar2 has a face for every state of the toolbar") {
    const OwnedLibrary library(LoadLibraryA(getAppFullPath("kvtbar2.dll").c_str()));
    const auto face = findExport<decltype(getKvTbarBmpID)>(library.get(), "getKvTbarBmpID");
    REQUIRE(static_cast<bool>(face));
    for (const std::string name :
         {"klogo", "menus", "cmodc", "cmodp", "cmodps", "cmodh", "cmody", "emode", "fabc1", "fabc2", "symb1",
          "symb2", "kvvc1", "kvvc2", "playV", "stopV", "big5", "gb", "uni"})
        CHECK_MESSAGE(sizeOf(face(("bmp_" + name).c_str())) == "26x26", name);
    for (int outputCode = 2; outputCode <= 13; ++outputCode)
        CHECK_MESSAGE(sizeOf(face(("bmp_out" + std::to_string(outputCode)).c_str())) == "26x26", outputCode);
    CHECK(face("BMP_OUT7") == face("bmp_out7"));
    CHECK(face("bmp_out1") == nullptr);
    CHECK(face("BMP_EXIT") == nullptr);
}
