// Reading typed pinyin, and spelling a syllable with its tone.
#include "support/text/pinyin.h"

#include "support/text/big5.h"
#include "support/text/romanisation.h"

#include <algorithm>

namespace kavel {
namespace {

// In the order of Tone.
constexpr std::string_view toneKeys[] = {" 1", "267d", "38f", "49j", "50s"};

// In the order of the initials' numbers, from 1.
constexpr std::string_view initials[] = {"b", "p", "m", "f",  "d",  "t",  "n", "l", "g", "k", "h",
                                         "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s"};

struct Variant {
    std::string_view typed;
    std::string_view standard;
};

// Each is tried in turn on the letters after the initial, and the first that gives a syllable holds.
constexpr Variant rhymeVariants[] = {
    {"ii", "i"},   {"au", "ao"},     {"iau", "iao"},   {"io", "iu"},     {"iou", "iu"},   {"o", "uo"},
    {"on", "ong"}, {"ion", "iong"},  {"yon", "iong"},  {"yong", "iong"}, {"ue", "ui"},    {"uei", "ui"},
    {"uu", "v"},   {"ue", "ve"},     {"yu", "v"},      {"yue", "ve"},    {"yuan", "van"}, {"yu", "u"},
    {"yue", "ue"}, {"yuan", "uan"},  {"yun", "un"},    {"v", "u"},       {"ve", "ue"},    {"van", "uan"},
    {"vn", "un"},  {"iang", "yang"}, {"uang", "wang"},
};

// Only after these may a plain u stand for ü, so only here may v and yu be read as that u.
constexpr std::string_view palatals = "jqxy";

Pcode14 findHanyu(std::string_view spelling) {
    return findRomanised(spelling, Romanisation::hanyu);
}

std::size_t initialLength(std::string_view letters) {
    return std::min(letters.find_first_of("aeiouvy", 1), letters.size());
}

bool isUmlaut(std::string_view rhyme) {
    return rhyme.starts_with('v') || rhyme.starts_with("yu");
}

Pcode14 parseVariant(std::string_view letters) {
    const bool hasInitial = letters.find_first_of("aeiou") != 0;
    const std::string initial(letters.substr(0, hasInitial ? initialLength(letters) : 0));
    const std::string_view rhyme = letters.substr(initial.size());
    const bool isPalatal = initial.size() == 1 && palatals.find(initial) != std::string_view::npos;
    for (const Variant& variant : rhymeVariants) {
        if (variant.typed != rhyme || (isUmlaut(rhyme) && variant.standard.starts_with('u') && !isPalatal))
            continue;
        if (const Pcode14 code = findHanyu(initial + std::string(variant.standard)))
            return code;
    }
    return {};
}

} // namespace

std::optional<Tone> toneOfKey(char key) {
    for (std::size_t tone = 0; tone < std::size(toneKeys); ++tone) {
        if (toneKeys[tone].find(key) != std::string_view::npos)
            return static_cast<Tone>(tone);
    }
    return std::nullopt;
}

TypedPinyin TypedPinyin::split(std::string_view keys) {
    TypedPinyin typed{toLowerAscii(keys), std::nullopt};
    if (keys.size() > 1)
        typed.tone = toneOfKey(typed.letters.back());
    if (typed.tone)
        typed.letters.pop_back();
    return typed;
}

Pcode14 parsePinyin(std::string_view letters) {
    if (const Pcode14 code = findHanyu(letters))
        return code;
    if (const auto initial = std::ranges::find(initials, letters); initial != std::end(initials))
        return Pcode14::fromParts(static_cast<int>(initial - initials) + 1, 0, 0, Tone::first);
    if (letters == "eh") // "e" is taken by ㄜ
        return parseSyllable("ㄝ");
    return parseVariant(letters);
}

std::string pcodeToPinyin(Pcode14 code) {
    return code.tone() == Tone::first ? romanise(code, Romanisation::hanyu) : pinyinKey(code);
}

std::string pinyinKey(Pcode14 code) {
    return code.isSyllable() ? romanise(code, Romanisation::hanyu) + toneDigit(code.tone()) : "";
}

} // namespace kavel
