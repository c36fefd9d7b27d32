// A spelling is that of the initial and that of the rhyme, with a few rules of each system's own.
#include "support/text/romanisation.h"

#include "support/text/syllables.h"

#include <algorithm>
#include <array>
#include <map>

namespace kavel {
namespace {

constexpr std::size_t systemCount = 4;
// In the order of Romanisation.
using Spellings = std::array<std::string_view, systemCount>;

struct Initial {
    Spellings beforeRhyme;
    Spellings alone = {}; // ㄓ to ㄙ are syllables by themselves
};

constexpr Initial initials[] = {
    {},
    {{"b", "b", "b", "p"}},
    {{"p", "p", "p", "p'"}},
    {{"m", "m", "m", "m"}},
    {{"f", "f", "f", "f"}},
    {{"d", "d", "d", "t"}},
    {{"t", "t", "t", "t'"}},
    {{"n", "n", "n", "n"}},
    {{"l", "l", "l", "l"}},
    {{"g", "g", "g", "k"}},
    {{"k", "k", "k", "k'"}},
    {{"h", "h", "h", "h"}},
    {{"j", "j", "j", "ch"}},
    {{"q", "c", "ch", "ch'"}},
    {{"x", "s", "sh", "hs"}},
    {{"zh", "jh", "j", "ch"}, {"zhi", "jhih", "jr", "chih"}},
    {{"ch", "ch", "ch", "ch'"}, {"chi", "chih", "chr", "ch'ih"}},
    {{"sh", "sh", "sh", "sh"}, {"shi", "shih", "shr", "shih"}},
    {{"r", "r", "r", "j"}, {"ri", "rih", "r", "jih"}},
    {{"z", "z", "tz", "ts"}, {"zi", "zih", "tz", "tzu"}},
    {{"c", "c", "ts", "ts'"}, {"ci", "cih", "tsz", "tz'u"}},
    {{"s", "s", "s", "s"}, {"si", "sih", "sz", "ssu"}},
};

struct Rhyme {
    std::string_view zhuyin;
    Spellings afterInitial;
    Spellings alone = {}; // where that differs
};

constexpr Rhyme rhymes[] = {
    {"ㄚ", {"a", "a", "a", "a"}},
    {"ㄛ", {"o", "o", "o", "o"}},
    {"ㄜ", {"e", "e", "e", "e^"}},
    {"ㄝ", {"e", "e", "e", "eh"}},
    {"ㄞ", {"ai", "ai", "ai", "ai"}},
    {"ㄟ", {"ei", "ei", "ei", "ei"}},
    {"ㄠ", {"ao", "ao", "au", "ao"}},
    {"ㄡ", {"ou", "ou", "ou", "ou"}},
    {"ㄢ", {"an", "an", "an", "an"}},
    {"ㄣ", {"en", "en", "en", "e^n"}},
    {"ㄤ", {"ang", "ang", "ang", "ang"}},
    {"ㄥ", {"eng", "eng", "eng", "e^ng"}},
    {"ㄦ", {"er", "er", "er", "e^rh"}},
    {"ㄧ", {"i", "i", "i", "i"}, {"yi", "yi", "yi", "i"}},
    {"ㄧㄚ", {"ia", "ia", "ia", "ia"}, {"ya", "ya", "ya", "ya"}},
    {"ㄧㄛ", {"io", "io", "io", "io"}, {"yo", "yo", "yo", "yo"}},
    {"ㄧㄝ", {"ie", "ie", "ie", "ieh"}, {"ye", "ye", "ye", "yeh"}},
    {"ㄧㄞ", {"iai", "iai", "iai", "iai"}, {"yai", "yai", "yai", "yai"}},
    {"ㄧㄠ", {"iao", "iao", "iau", "iao"}, {"yao", "yao", "yau", "yao"}},
    {"ㄧㄡ", {"iu", "iou", "iou", "iu"}, {"you", "you", "you", "yu"}},
    {"ㄧㄢ", {"ian", "ian", "ian", "ien"}, {"yan", "yan", "yan", "yen"}},
    {"ㄧㄣ", {"in", "in", "in", "in"}, {"yin", "yin", "yin", "yin"}},
    {"ㄧㄤ", {"iang", "iang", "iang", "iang"}, {"yang", "yang", "yang", "yang"}},
    {"ㄧㄥ", {"ing", "ing", "ing", "ing"}, {"ying", "ying", "ying", "ying"}},
    {"ㄨ", {"u", "u", "u", "u"}, {"wu", "wu", "wu", "wu"}},
    {"ㄨㄚ", {"ua", "ua", "ua", "ua"}, {"wa", "wa", "wa", "wa"}},
    {"ㄨㄛ", {"uo", "uo", "uo", "o"}, {"wo", "wo", "wo", "wo"}},
    {"ㄨㄞ", {"uai", "uai", "uai", "uai"}, {"wai", "wai", "wai", "wai"}},
    {"ㄨㄟ", {"ui", "uei", "uei", "ui"}, {"wei", "wei", "wei", "wei"}},
    {"ㄨㄢ", {"uan", "uan", "uan", "uan"}, {"wan", "wan", "wan", "wan"}},
    {"ㄨㄣ", {"un", "un", "uen", "un"}, {"wen", "wun", "wen", "we^n"}},
    {"ㄨㄤ", {"uang", "uang", "uang", "uang"}, {"wang", "wang", "wang", "wang"}},
    {"ㄨㄥ", {"ong", "ong", "ung", "ung"}, {"weng", "wong", "weng", "we^ng"}},
    {"ㄩ", {"v", "yu", "iu", "u_"}, {"yu", "yu", "yu", "yu_"}},
    {"ㄩㄝ", {"ve", "yue", "iue", "u_eh"}, {"yue", "yue", "yue", "yu_eh"}},
    {"ㄩㄢ", {"van", "yuan", "iuan", "u_an"}, {"yuan", "yuan", "yuan", "yu_an"}},
    {"ㄩㄣ", {"vn", "yun", "iun", "u_n"}, {"yun", "yun", "yun", "yu_n"}},
    {"ㄩㄥ", {"iong", "yong", "iung", "iung"}, {"yong", "yong", "yung", "yung"}},
};

// A spelling that starts with `regular` starts with `actual` instead.
struct Exception {
    Romanisation system;
    std::string_view zhuyinStart;
    std::string_view regular;
    std::string_view actual;
};

constexpr Exception exceptions[] = {
    {Romanisation::hanyu, "ㄐㄩ", "jv", "ju"},
    {Romanisation::hanyu, "ㄑㄩ", "qv", "qu"},
    {Romanisation::hanyu, "ㄒㄩ", "xv", "xu"},
    {Romanisation::tongyong, "ㄈㄥ", "feng", "fong"},
    {Romanisation::wadeGiles, "ㄒㄩ", "hsu_", "hsu"},
    {Romanisation::wadeGiles, "ㄍㄨㄛ", "ko", "kuo"},
    {Romanisation::wadeGiles, "ㄎㄨㄛ", "k'o", "k'uo"},
    {Romanisation::wadeGiles, "ㄏㄨㄛ", "ho", "huo"},
    {Romanisation::wadeGiles, "ㄕㄨㄛ", "sho", "shuo"},
    {Romanisation::wadeGiles, "ㄍㄨㄟ", "kui", "kuei"},
    {Romanisation::wadeGiles, "ㄎㄨㄟ", "k'ui", "k'uei"},
};

std::string_view firstNotEmpty(std::string_view a, std::string_view b) {
    return a.empty() ? b : a;
}

std::string regularSpelling(Pcode14 code, std::size_t column) {
    const Initial& initial = initials[code.initial()];
    const std::string rhymeText = zhuyinText(Pcode14::fromParts(0, code.medial(), code.final(), Tone::first));
    const auto rhyme = std::ranges::find(rhymes, std::string_view(rhymeText), &Rhyme::zhuyin);
    if (rhyme == std::end(rhymes))
        return std::string(firstNotEmpty(initial.alone[column], initial.beforeRhyme[column]));
    if (code.initial() == 0)
        return std::string(firstNotEmpty(rhyme->alone[column], rhyme->afterInitial[column]));
    return std::string(initial.beforeRhyme[column]).append(rhyme->afterInitial[column]);
}

} // namespace

std::string romanise(Pcode14 code, Romanisation system) {
    if (!code.isSyllable())
        return {};
    std::string spelling = regularSpelling(code, static_cast<std::size_t>(system));
    const std::string zhuyin = zhuyinText(code);
    for (const Exception& exception : exceptions) {
        if (exception.system == system && zhuyin.starts_with(exception.zhuyinStart) &&
            spelling.starts_with(exception.regular))
            spelling.replace(0, exception.regular.size(), exception.actual);
    }
    return spelling;
}

Pcode14 findRomanised(std::string_view spelling, Romanisation system) {
    static std::array<std::map<std::string, Pcode14, std::less<>>, systemCount> indexes;
    auto& index = indexes[static_cast<std::size_t>(system)];
    if (index.empty()) {
        for (const Pcode14 syllable : allSyllables())
            index.emplace(romanise(syllable, system), syllable);
    }
    const auto found = index.find(spelling);
    return found == index.end() ? Pcode14{} : found->second;
}

} // namespace kavel
