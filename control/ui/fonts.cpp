// Making and measuring fonts.
#include "control/ui/fonts.h"

#include "control/ui/dc_base.h"
#include "control/ui/dialogs.h"
#include "support/io/file.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/font_faces.h"
#include "support/win/registry.h"

#include <cstring>

namespace kavel {
namespace {

constexpr char fontFileName[] = "Kvfnt32.log";
static_assert(sizeof(LOGFONTA) == 60);

constexpr int smallFontHeight = 18;
constexpr int userFontHeight = 20;
constexpr Size brailleFontSize{18, 20};
constexpr int greatestHeight = 100;

// For a system without the face that was asked for: a Ming face, which draws the symbols in the weight of
// the characters, where there is one.
constexpr const wchar_t* standInFaces[] = {L"PMingLiU", L"MingLiU", mingFace, L"Microsoft JhengHei",
                                           L"WenQuanYi Micro Hei"};

struct SharedFonts {
    Font window;
    Font small;
    Font user;
    Font braille;
    Font extraDialog;
} fonts;

void setFace(LOGFONTW& description, const wchar_t* face) {
    lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
}

LOGFONTW withFace(LOGFONTW description, const wchar_t* face) {
    setFace(description, face);
    return description;
}

LOGFONTW stockFixedFont() {
    LOGFONTW description{};
    GetObjectW(GetStockObject(SYSTEM_FIXED_FONT), sizeof description, &description);
    return description;
}

// The system's fixed font, in another face and character set.
LOGFONTW fixedFontAs(const wchar_t* face, BYTE charSet, int height = 0) {
    LOGFONTW description = withFace(stockFixedFont(), face);
    description.lfCharSet = charSet;
    if (height != 0)
        description.lfHeight = height;
    return description;
}

bool inChina() {
    return readCountry() == countryChina;
}

BYTE chineseCharSet() {
    return inChina() ? GB2312_CHARSET : CHINESEBIG5_CHARSET;
}

// The classic Chinese faces have no room above their characters, and the layouts count on that. So a
// stand-in is asked for by the height of its characters, and gets the cell of the face that it replaces.
LOGFONTW standInFor(LOGFONTW description) {
    const auto face = std::ranges::find_if(standInFaces, isFaceInstalled);
    if (face != std::end(standInFaces))
        setFace(description, *face);
    description.lfHeight = -std::abs(description.lfHeight);
    description.lfWidth = 0;
    description.lfQuality = qualityFor(description);
    return description;
}

int cellHeightFor(int textHeight) {
    constexpr int spacing = 2;
    constexpr int roomyHeight = 26;
    const int height = textHeight + spacing;
    return std::min(height < roomyHeight ? height + spacing : height, greatestHeight);
}

// Windows makes a font of any size, and the line would then be a speck, or wider than the screen.
bool hasUsableSize(const LOGFONTA& record) {
    constexpr int leastHeight = 8;
    const long long height = std::llabs(record.lfHeight);
    return height >= leastHeight && height <= greatestHeight && std::llabs(record.lfWidth) <= height;
}

// The two forms of the record differ only in their last field, the face.
template <typename To, typename From>
To withoutFace(const From& from) {
    To to{};
    std::memcpy(&to, &from, offsetof(From, lfFaceName));
    return to;
}

} // namespace

bool Font::create(const LOGFONTW& wanted) {
    const WindowDc screen(nullptr);
    const bool isGenuine = isFaceInstalled(wanted.lfFaceName);
    const LOGFONTW actual = isGenuine ? wanted : standInFor(wanted);
    OwnedFont font(CreateFontIndirectW(&actual));
    if (!font)
        return false;

    const Selected selected(screen.get(), font.get());
    TEXTMETRICW metrics;
    SIZE ideograph;
    if (!GetTextMetricsW(screen.get(), &metrics) ||
        !GetTextExtentPoint32W(screen.get(), L"中", 1, &ideograph))
        return false;
    // A stand-in's cell is that which the face that it replaces has, half an ideograph wide.
    const int textHeight = isGenuine || actual.lfHeight == 0 ? metrics.tmHeight : -actual.lfHeight;
    const int width = isGenuine ? metrics.tmAveCharWidth : (ideograph.cx + 1) / 2;
    cell_ = {std::max(width, 1), cellHeightFor(textHeight)};
    hasOwnFace_ = isGenuine;
    description_ = wanted;
    font_ = std::move(font);
    fallback_ = GlyphFallback(font_.get());
    return true;
}

HFONT Font::handleFor(wchar_t character, CharWidth width) const {
    return fallback_.fontFor(character, width);
}

LOGFONTW chineseFont(int height) {
    LOGFONTW description = withFace({}, chineseFace());
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = chineseCharSet();
    return description;
}

const wchar_t* chineseFace() {
    return inChina() ? L"SimSun" : L"新細明體";
}

LOGFONTW fixedChineseFont(int height) {
    return fixedFontAs(chineseFace(), chineseCharSet(), height);
}

bool createFonts() {
    const std::optional<LOGFONTW> stored = loadLogFontFile();
    const bool hasUserFont = (stored && fonts.user.create(*stored)) ||
                             fonts.user.create(withFace(chineseFont(userFontHeight), L"細明體")) ||
                             fonts.user.create(stockFixedFont());
    LOGFONTW braille = fixedFontAs(brailleFace, DEFAULT_CHARSET, brailleFontSize.height);
    braille.lfWidth = brailleFontSize.width;
    if (!hasUserFont || !fonts.window.create(fixedChineseFont()) ||
        !fonts.small.create(fixedFontAs(L"small", chineseCharSet(), smallFontHeight)) ||
        !fonts.braille.create(braille))
        return false;
    if ((getRegInt("UserType", 0) != 0) != hasExtraDlgFont())
        createExtraDlgFont();
    return true;
}

void deleteFonts() {
    fonts = {};
}

const Font& windowFont() {
    return fonts.window;
}

const Font& smallFont() {
    return fonts.small;
}

const Font& userFont() {
    return fonts.user;
}

const Font& brailleFont() {
    return fonts.braille;
}

const Font& dialogFont() {
    return hasExtraDlgFont() ? fonts.extraDialog : fonts.window;
}

namespace {

// In the face of the line, and larger than the window font.
void makeExtraDlgFont() {
    constexpr int extraGrowth = 2;
    LOGFONTW description =
        chineseFont(fonts.window.height() + (getRegInt("ExtraDlgSz", 0) ? extraGrowth : 0));
    setFace(description, fonts.user.description().lfFaceName);
    fonts.extraDialog.create(description);
}

} // namespace

bool setUserFont(const LOGFONTW& description) {
    if (!fonts.user.create(description))
        return false;
    saveLogFontFile(description); // the font serves this run even where the folder is read-only
    if (hasExtraDlgFont())
        makeExtraDlgFont();
    return true;
}

void createExtraDlgFont() {
    if (hasExtraDlgFont())
        fonts.extraDialog = {};
    else
        makeExtraDlgFont();
}

bool hasExtraDlgFont() {
    return static_cast<bool>(fonts.extraDialog);
}

std::optional<LOGFONTW> loadLogFontFile() {
    const std::optional<Bytes> bytes = readFile(getAppDir() + fontFileName);
    LOGFONTA record;
    if (!bytes || bytes->size() != sizeof record)
        return std::nullopt;
    std::memcpy(&record, bytes->data(), sizeof record);
    if (!hasUsableSize(record))
        return std::nullopt;
    const std::wstring face = widen(textInField(record.lfFaceName, LF_FACESIZE), CodePage::system);
    return withFace(withoutFace<LOGFONTW>(record), face.c_str());
}

bool saveLogFontFile(const LOGFONTW& description) {
    LOGFONTA record = withoutFace<LOGFONTA>(description);
    copyText(narrow(description.lfFaceName, CodePage::system), record.lfFaceName, LF_FACESIZE);
    return replaceFile(getAppDir() + fontFileName,
                       {reinterpret_cast<const Bytes::value_type*>(&record), sizeof record});
}

} // namespace kavel
