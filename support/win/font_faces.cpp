// Asking GDI for a face by name, and for the glyphs of a font.
#include "support/win/font_faces.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kavel {
namespace {

// Tried in this order for a character that a font lacks: the Ming faces that carry the whole of Big5 first,
// whose symbols are drawn in the weight of their characters, then the other Chinese faces, then the rest.
constexpr const wchar_t* fallbackFaces[] = {
    L"PMingLiU",    L"MingLiU",         mingFace, L"Microsoft JhengHei", L"WenQuanYi Micro Hei",
    L"DejaVu Sans", L"Segoe UI Symbol",
};

int CALLBACK stopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool isBlank(wchar_t character) {
    return character <= L' ' || character == L'\u00A0' || character == L'\u3000' ||
           (character >= L'\u2000' && character <= L'\u200F');
}

bool isLetter(wchar_t character) {
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &character, 1, &type) && (type & C1_ALPHA) != 0;
}

// The full-width forms of the Latin letters, digits and signs, made to take the place of an ideograph.
bool isFullWidthForm(wchar_t character) {
    return character >= L'\uFF01' && character <= L'\uFF5E';
}

// Characters that stand side by side as one series, and look mismatched when one of them comes from
// another face: they are all drawn in the first face that suits every one of them.
constexpr std::wstring_view kindredSeries[] = {
    L"ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ", // the Roman numerals
    L"ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹ", // and their small forms
    L"ˉˊˇˋ˙",      // the Zhuyin tone marks
    L"←↑→↓↖↗↘↙",   // the arrows
};

// The series that the character belongs to, or the character alone.
std::wstring_view kinOf(const wchar_t& character) {
    for (const std::wstring_view series : kindredSeries)
        if (series.find(character) != std::wstring_view::npos)
            return series;
    return {&character, 1};
}

// Asked once: every font of the windows has its stand-ins.
const std::vector<const wchar_t*>& installedFallbackFaces() {
    static const std::vector<const wchar_t*> faces = [] {
        std::vector<const wchar_t*> installed;
        std::ranges::copy_if(fallbackFaces, std::back_inserter(installed), isFaceInstalled);
        return installed;
    }();
    return faces;
}

} // namespace

bool isFaceInstalled(const wchar_t* face) {
    LOGFONTW pattern{};
    pattern.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(pattern.lfFaceName, face, LF_FACESIZE);
    const OwnedMemoryDc screen(CreateCompatibleDC(nullptr));
    bool found = false;
    EnumFontFamiliesExW(screen.get(), &pattern, stopAtFirstFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

BYTE qualityFor(const LOGFONTW& description) {
    constexpr DWORD bitmapLocations = 'C' << 24 | 'L' << 16 | 'B' << 8 | 'E'; // the table "EBLC"
    const OwnedFont font(CreateFontIndirectW(&description));
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const Selected selected(dc.get(), font.get());
    const DWORD size = font ? GetFontData(dc.get(), bitmapLocations, 0, nullptr, 0) : GDI_ERROR;
    return size != GDI_ERROR && size > 0 ? NONANTIALIASED_QUALITY : ANTIALIASED_QUALITY;
}

bool hasGlyph(HDC dc, wchar_t character) {
    WORD glyph = 0;
    if (GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR ||
        glyph == 0xFFFF)
        return false;
    if (isBlank(character))
        return true;
    // A face without outlines cannot be asked; it is taken at its word.
    GLYPHMETRICS metrics{};
    constexpr MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    return GetGlyphOutlineW(dc, glyph, GGO_GLYPH_INDEX | GGO_NATIVE, &metrics, 0, nullptr, &identity) != 0;
}

GlyphFallback::GlyphFallback(HFONT font) : font_(font) {
    if (!font_ || GetObjectW(font_, sizeof description_, &description_) != sizeof description_)
        return;
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const Selected selected(dc.get(), font_);
    TEXTMETRICW metrics{};
    SIZE ideograph{};
    GetTextMetricsW(dc.get(), &metrics);
    fullAdvance_ =
        GetTextExtentPoint32W(dc.get(), L"中", 1, &ideograph) ? ideograph.cx : 2 * metrics.tmAveCharWidth;
    description_.lfCharSet = DEFAULT_CHARSET;
    if (description_.lfHeight > 0) // the characters of every face are to be as high as the font's
        description_.lfHeight = -(metrics.tmHeight - metrics.tmInternalLeading);
    for (const wchar_t* face : installedFallbackFaces())
        if (lstrcmpiW(face, description_.lfFaceName) != 0)
            standIns_.emplace_back(face, nullptr);
}

HFONT GlyphFallback::fontFor(wchar_t character, CharWidth width) const {
    if (!font_ || standIns_.empty())
        return font_;
    const std::uint32_t key = character | static_cast<std::uint32_t>(width) << 16;
    const auto known = chosen_.find(key);
    if (known != chosen_.end())
        return known->second;
    return chosen_[key] = choose(character, width);
}

HFONT GlyphFallback::choose(wchar_t character, CharWidth width) const {
    // Two thirds of an ideograph: the symbols of the Chinese faces are wider, the letters narrower. A
    // letter of another script looks right as its face draws it, but not a full-width one.
    const auto isWideEnough = [&](HDC dc, wchar_t each) {
        SIZE advance{};
        return width == CharWidth::narrow || (isLetter(each) && !isFullWidthForm(each)) ||
               (GetTextExtentPoint32W(dc, &each, 1, &advance) && 3 * advance.cx >= 2 * fullAdvance_);
    };
    const std::wstring_view kin = kinOf(character);
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    HFONT drawing = nullptr;
    for (std::size_t index = 0; index <= standIns_.size(); ++index) {
        const HFONT candidate = index == 0 ? font_ : standIn(index - 1);
        if (!candidate)
            continue;
        const Selected selected(dc.get(), candidate);
        if (!std::ranges::all_of(kin, [&](wchar_t each) { return hasGlyph(dc.get(), each); }))
            continue;
        if (std::ranges::all_of(kin, [&](wchar_t each) { return isWideEnough(dc.get(), each); }))
            return candidate;
        if (!drawing)
            drawing = candidate;
    }
    return drawing ? drawing : font_;
}

HFONT GlyphFallback::standIn(std::size_t index) const {
    auto& [face, font] = standIns_[index];
    if (!font) {
        LOGFONTW description = description_;
        lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
        // A face of drawn bitmaps is drawn from them here too. Beside a font that is drawn unsmoothed,
        // every face is, so that none of its characters is lighter than the others.
        if (qualityFor(description) == NONANTIALIASED_QUALITY)
            description.lfQuality = NONANTIALIASED_QUALITY;
        font.reset(CreateFontIndirectW(&description));
    }
    return font.get();
}

} // namespace kavel
