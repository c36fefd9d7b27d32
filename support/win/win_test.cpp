#include "support/formats/big5_tables.h"
#include "support/win/font_faces.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"
#include "support/win/messages.h"
#include "support/win/progress_wnd.h"
#include "support/win/registry.h"
#include "support/win/shell.h"
#include "support/win/unique_wnd.h"
#include "tests/support/test.h"

#include <commctrl.h>

using namespace kavel;

TEST_CASE("settings are texts under a key that the first write creates") {
    RegDeleteKeyA(HKEY_CURRENT_USER, productKeyPath);
    CHECK(getRegInt("N", 7) == 7);
    CHECK(userReg().delSz("N"));
    REQUIRE(saveRegInt("N", -101));
    CHECK(getRegString("N") == "-101");

    for (const auto& [text, number] : {std::pair{"12abc", 12}, {"abc", 0}, {"", 7}}) {
        saveRegString("N", text);
        CHECK(getRegInt("N", 7) == number);
    }

    const std::string longText(MAX_PATH * 2, 'x'); // stored without its NUL, as other writers do
    RegSetValueExA(createKey(HKEY_CURRENT_USER, productKeyPath).get(), "Help\\URL", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(longText.data()), MAX_PATH);
    CHECK(userReg().getUrlSz("Help") == longText.substr(0, MAX_PATH));
}

TEST_CASE("the install folder comes from the registry, else from WIN.INI") {
    CHECK(getAppPath() == "");
    WriteProfileStringA("KAVEL", "Directory32", "C:\\Old\\");
    CHECK(getUddName() == "C:\\Old\\KVBOX.UDD");
    machineReg().saveSz("Directory32", "C:\\成功");
    saveRegString("UddName", "MINE.UDD");
    CHECK(getUddName() == "C:\\成功\\MINE.UDD");
}

TEST_CASE("a named block lives as long as its creator holds it") {
    mapMem creator, other;
    CHECK_FALSE(other.openMem("KavelTestBlock", 0));
    CHECK_FALSE(getRegString("ErrMsg").empty());

    *static_cast<int*>(creator.openMem("KavelTestBlock", 2012)) = 42;
    creator.freeMem();
    CHECK(*static_cast<int*>(other.openMem("KavelTestBlock", 0)) == 42);
    CHECK(other.size() >= 2012);
    CHECK_FALSE(other.openMem("KavelTestBlock", 82204));

    creator.closeAll();
    CHECK_FALSE(other.openMem("KavelTestBlock", 0));
}

TEST_CASE("messages follow the code page") {
    const test::TempFolder folder;
    b5Base characters;
    characters.records.resize(Big5Char::ordinalCount);
    characters.records["難"_b5.ordinal()].gb = {0xC4, 0xD1};
    test::writeText(folder / b5Base::fileName, asText(characters.serialize()));
    machineReg().saveSz("Directory32", folder.path());

    constexpr Message table[] = {{123, L"難"}, {500, L"片語編輯", L"自建词"}};
    CHECK(getLocalMsg(table, 123, outputCodePage()) == L"難");
    saveRegInt("OCodePg", 2);
    const std::wstring hard = L"难"; // a check's own text must be Big5
    CHECK(getLocalMsg(table, 123, outputCodePage()) == hard);
    CHECK(getLocalMsg(table, 500, CodePage::gb) == table[1].simplified);
    CHECK(getLocalMsg(table, 126, CodePage::big5).empty());
    CHECK(fillMessage(L"%s: %d", {L"%d", L"3"}) == L"%d: 3");
    CHECK(narrow(widen("許功"), CodePage::gb) == "\xD4\x53\xB9\xA6");
}

TEST_CASE("the progress bar moves in steps, whatever the total") {
    const struct {
        int total, counted, position;
    } cases[] = {{250, 25, 20}, {5, 3, 3}, {12345, 259, 130}, {100000, 70500, 70000}, {100, 130, 100}};
    progressWnd progress;
    for (const auto& [total, counted, position] : cases) {
        progress.checkProgressing();
        REQUIRE(progress.createWnd(L"TestProgress", L"進度", nullptr));
        progress.initialStep(total);
        for (int i = 0; i < counted; ++i)
            progress.checkProgressing();
        const HWND bar = GetWindow(FindWindowW(L"TestProgress", L"進度"), GW_CHILD);
        CHECK(SendMessageW(bar, PBM_GETPOS, 0, 0) == position);
        progress.destroyWnd();
        CHECK_FALSE(IsWindow(bar));
    }
}

TEST_CASE("files and a running instance are found") {
    CHECK(fileExist(windowsFolder(), "win.ini"));
    CHECK_FALSE(fileExist("", "no such file"));
    CHECK_FALSE(runExternal("no such file.exe", "", ShowErrors::no));
    const OwnedWindow marker = createUniqueWnd(L"TestMarker");
    REQUIRE(marker);
    CHECK(FindWindowW(L"TestMarker", nullptr) == marker.get());
}

TEST_CASE("a character that a face leaves blank is drawn in a face that has it") {
    // The stand-in Chinese face has empty glyphs for these; the font of the symbols has them all.
    REQUIRE(isFaceInstalled(L"WenQuanYi Micro Hei"));
    LOGFONTW description{};
    description.lfHeight = -20;
    lstrcpyW(description.lfFaceName, L"WenQuanYi Micro Hei");
    const OwnedFont font(CreateFontIndirectW(&description));
    const GlyphFallback fallback(font.get());
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    for (const wchar_t character : std::wstring_view(L"中 △")) {
        CAPTURE(static_cast<int>(character));
        CHECK(fallback.fontFor(character) == font.get());
    }
    // Its shapes are as narrow as letters, too small for the place of an ideograph.
    CHECK(fallback.fontFor(L'中', CharWidth::full) == font.get());
    CHECK(fallback.fontFor(L'△', CharWidth::full) != font.get());
    for (const wchar_t character : std::wstring_view(L"℃Ⅴǎ")) {
        CAPTURE(static_cast<int>(character));
        const HFONT standIn = fallback.fontFor(character);
        CHECK(standIn != font.get());
        const Selected selected(dc.get(), standIn);
        CHECK(hasGlyph(dc.get(), character));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        CHECK(std::abs(metrics.tmHeight - metrics.tmInternalLeading - 20) <= 1); // as rounded
        CHECK(metrics.tmWeight <= FW_NORMAL); // the usual weight of its face, which may be a light one
    }
    // The face has some of these but not all: the whole series goes to a face that has them, so that
    // none of them stands out from its neighbours.
    for (const std::wstring_view series : {std::wstring_view(L"ⅠⅡⅢⅣⅤⅥⅦⅧ"), std::wstring_view(L"ˊˇˋ˙")})
        for (const CharWidth width : {CharWidth::narrow, CharWidth::full}) {
            const HFONT chosen = fallback.fontFor(series.front(), width);
            CHECK(chosen != font.get());
            for (const wchar_t character : series) {
                CAPTURE(static_cast<int>(character));
                CHECK(fallback.fontFor(character, width) == chosen);
            }
        }
}
