// Converting records for the screen, and what comes from the screen or a file for the records.
#include "dictools/shell/screen_text.h"

#include "dictools/records/record.h"
#include "support/formats/big5_tables.h"
#include "support/text/marked_vowels.h"
#include "support/win/install_folder.h"

namespace kavel::dictools {
namespace {

constexpr std::uint16_t byteOrderMark = 0xFEFF;
constexpr std::string_view noCounterpart = "  "; // from glyphswap

bool isIdeograph(wchar_t unit) {
    return unit >= L'\u4E00' && unit <= L'\u9FFF';
}

} // namespace

ScreenText::ScreenText(CodePage codePage)
    : codePage_(codePage), units_(loadTBL<b5UniTbl>().value_or(b5UniTbl{}).units) {
    for (const auto& [character, unit] : units_)
        characters_.emplace(unit, character);
}

std::wstring ScreenText::shown(std::string_view big5) const {
    std::wstring text;
    for (const std::string_view character : splitChars(big5))
        text += isAscii(character[0]) ? character[0] : shownChar(character);
    return text;
}

wchar_t ScreenText::shownChar(std::string_view character) const {
    const Big5Char code = Big5Char::at(character);
    if (codePage_ == CodePage::gb && code.isIdeograph()) {
        if (const auto gb = glyphswap_.toGb(character); gb && *gb != noCounterpart)
            return widen(*gb, CodePage::gb)[0];
    }
    if (const auto known = units_.find(code); known != units_.end())
        return known->second;
    return isInternalCode(code) ? code.memoryOrder() : widen(character)[0];
}

std::string ScreenText::toBig5(std::wstring_view text, std::string_view before) const {
    const std::wstring shownBefore = shown(before);
    const std::vector<std::string_view> charactersBefore = splitChars(before);
    std::string big5;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isInPlace = i < shownBefore.size() && shownBefore[i] == text[i];
        const std::size_t place = isInPlace ? i : shownBefore.find(text[i]);
        big5 += place == std::wstring::npos ? big5Char(text[i]) : std::string(charactersBefore[place]);
    }
    return big5;
}

std::string ScreenText::big5Char(wchar_t unit) const {
    const std::wstring_view text(&unit, 1);
    if (unit <= L'\x7F')
        return {static_cast<char>(unit)};
    if (codePage_ == CodePage::gb && isIdeograph(unit)) {
        const std::string gb = narrow(text, CodePage::gb);
        const bool isGb2312 = GbChar::fromMemoryOrder(Big5Char::at(gb).memoryOrder()).isValid();
        if (const auto big5 = glyphswap_.toBig5(gb); isGb2312 && big5 && *big5 != noCounterpart)
            return *big5;
    }
    if (const auto known = characters_.find(unit); known != characters_.end())
        return known->second.text();
    return fitsCodePage(text) ? narrow(text) : std::string(missingChar);
}

std::optional<std::string> ScreenText::fromUtf16File(ByteView bytes) const {
    ByteReader in(bytes);
    if (in.u16() != byteOrderMark)
        return std::nullopt;
    std::wstring text;
    while (in.canRead(1, sizeof(wchar_t)))
        text += in.u16();
    return toBig5(text);
}

} // namespace kavel::dictools
