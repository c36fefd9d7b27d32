// Both ends of a text record.
#include "support/protocol/text_record.h"

#include <algorithm>
#include <cstring>

namespace kavel {
namespace {

constexpr std::uint8_t asciiMark = 0xFF;
constexpr std::size_t unitSize = 2;
constexpr std::string_view newlineEscape = "\xFF\\\xFFn";
constexpr char16_t ideographicSpace = u'\u3000';

// Code page 950 has nothing, or something else, where the common Big5 fonts have these.
struct KanaRange {
    std::uint16_t first;
    std::uint16_t last;
    char16_t firstUtf16;
};
constexpr KanaRange kanaRanges[] = {
    {0xC6A5, 0xC6F7, u'ぁ'}, {0xC6F8, 0xC6FE, u'ァ'}, {0xC740, 0xC77E, u'エ'},
    {0xC7A1, 0xC7B0, u'ョ'}, {0xC7E9, 0xC7F2, u'①'},  {0xC7F3, 0xC7FC, u'㈠'},
};

bool inSymbolArea(Big5Char unit) {
    return unit.number() >= 0xA140 && unit.number() <= 0xA43F;
}

bool inKanaArea(Big5Char unit) {
    return unit.number() >= 0xC6A0 && unit.number() <= 0xC8FE;
}

char16_t big5KanaToUnicode(Big5Char kana, const Big5Lookup& toUtf16) {
    if (const char16_t known = kanaToUtf16(kana))
        return known;
    const char16_t other = toUtf16(kana);
    return other ? other : ideographicSpace;
}

// The bytes of the first unit of `rest`.
std::size_t unitLength(std::string_view rest, RecordForm form) {
    return form == RecordForm::braille ? charLength(rest) : std::min(unitSize, rest.size());
}

// 0 for a unit that stands for nothing.
char16_t decodeUnit(std::string_view bytes, RecordForm form, const Big5Lookup& toUtf16) {
    const Big5Char unit = Big5Char::at(bytes);
    if (bytes.size() == 1)
        return form == RecordForm::braille && !isLeadByte(bytes[0]) ? unit.lead : 0;
    if (unit.lead == asciiMark && !isLeadByte(bytes[1]))
        return unit.trail;
    if (form == RecordForm::simplified && unit == Big5Char::fromNumber(0xA145))
        return u'•'; // simplified fonts lack the dot of code page 950
    if (form != RecordForm::simplified && inKanaArea(unit))
        return big5KanaToUnicode(unit, toUtf16);
    return form == RecordForm::braille || inSymbolArea(unit) ? toUtf16(unit) : unit.number();
}

} // namespace

RecordForm recordFormOf(int outputCode) {
    constexpr int braille = 7;
    constexpr int simplified[] = {2, 11, 12, 13}; // plain, and with each of the three annotations
    if (outputCode == braille)
        return RecordForm::braille;
    return std::ranges::count(simplified, outputCode) ? RecordForm::simplified : RecordForm::traditional;
}

bool isOwnUnit(Big5Char character) {
    return inSymbolArea(character) || inKanaArea(character);
}

char16_t kanaToUtf16(Big5Char character) {
    for (const KanaRange& range : kanaRanges) {
        if (character.number() >= range.first && character.number() <= range.last)
            return static_cast<char16_t>(range.firstUtf16 + character.number() - range.first);
    }
    return 0;
}

std::string asciiUnit(char character) {
    return {static_cast<char>(asciiMark), character};
}

std::string utf16Unit(char16_t character) {
    return Big5Char::fromNumber(character).text();
}

std::string encodeUnits(std::string_view text, const Big5Lookup& toUtf16) {
    std::string units;
    for (const std::string_view character : splitChars(text)) {
        if (!isLeadByte(character[0]))
            units += asciiUnit(character[0]);
        else if (character.size() < unitSize)
            break;
        else if (isOwnUnit(Big5Char::at(character)))
            units += character;
        else if (const char16_t utf16 = toUtf16(Big5Char::at(character)))
            units += utf16Unit(utf16);
    }
    return units;
}

std::vector<std::string> cutIntoRecords(std::string_view units, RecordForm form, std::size_t maxBytes,
                                        Backslash backslash) {
    std::vector<std::string> records;
    bool recordEnded = true;
    while (!units.empty()) {
        const bool looksLikeEscape = units.starts_with(newlineEscape);
        const bool isEscape = looksLikeEscape && backslash == Backslash::escape;
        const std::size_t length = isEscape ? newlineEscape.size() : unitLength(units, form);
        if (recordEnded || records.back().size() + length > maxBytes)
            records.emplace_back();
        records.back() += units.substr(0, length);
        units.remove_prefix(length);
        recordEnded = looksLikeEscape && !isEscape;
    }
    return records;
}

bool queueTextRecord(KavelShareMem& state, std::string_view record) {
    const int count = std::max(0, int{state.textCount});
    if (count >= KavelShareMem::maxTextRecords)
        return false;
    char* const slot = state.textRecords[count];
    std::memset(slot, 0, KavelShareMem::textRecordSize);
    record.copy(slot, KavelShareMem::textRecordSize - unitSize);
    state.textCount = count + 1;
    return true;
}

std::vector<std::string> takeTextRecords(KavelShareMem& state) {
    std::vector<std::string> records;
    for (int i = 0; i < std::min(int{state.textCount}, KavelShareMem::maxTextRecords); ++i)
        records.emplace_back(state.textRecords[i], KavelShareMem::textRecordSize);
    state.textCount = 0;
    return records;
}

std::u16string decodeTextRecord(std::string_view record, RecordForm form, const Big5Lookup& toUtf16) {
    std::u16string text;
    while (!record.empty()) {
        std::string_view unit = record.substr(0, unitLength(record, form));
        if (!Big5Char::at(unit))
            break;
        if (record.starts_with(newlineEscape)) {
            unit = newlineEscape;
            text += u'\n';
        } else if (const char16_t character = decodeUnit(unit, form, toUtf16)) {
            text += character;
        }
        record.remove_prefix(unit.size());
    }
    return text;
}

} // namespace kavel
