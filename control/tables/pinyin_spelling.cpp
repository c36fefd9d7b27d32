// The tables of other spellings, and the folding by them.
#include "control/tables/pinyin_spelling.h"

#include "support/text/romanisation.h"
#include "support/text/syllables.h"

#include <algorithm>
#include <span>

namespace kavel {
namespace {

// Several spellings, separated by blanks, that fold onto one.
struct SpellingGroup {
    std::string_view folded;
    std::string_view accepted;
};

// Onto Hanyu Pinyin, or a variant that parsePinyin() reads. The first of each row is the way back.
constexpr SpellingGroup alternatives[] = {
    {"feng", "fong feng"},
    {"wen", "wun"},
    {"weng", "wong weng"},
    {"cou", "cou"},
    {"c", "cih"},
    {"s", "sih"},
    {"z", "zih"},
    {"r", "rih ri"},
    {"ch", "chih ch"},
    {"sh", "shih shi"},
    {"zh", "jhih jh zhih zhi"},
    // ㄑ
    {"qi", "ci chi"},
    {"qia", "cia chia"},
    {"qie", "cie chie"},
    {"qiao", "ciao ciau chiao"},
    {"qiu", "ciou ciu cio chio chiu chiou"},
    {"qian", "cian chian"},
    {"qin", "cin chin"},
    {"qiang", "ciang ciag chiang"},
    {"qing", "cing cig ching"},
    {"qiong", "cyong cyog cyng ciong ciog cion chion chiong"},
    {"qu", "cyu cv"},
    {"que", "cyue cve"},
    {"quan", "cyuan cvan"},
    {"qun", "cyun cvn"},
    // ㄒ
    {"xi", "si"},
    {"xia", "sia"},
    {"xie", "sie"},
    {"xiao", "siao siau"},
    {"xiu", "siou siu sio"},
    {"xian", "sian"},
    {"xin", "sin"},
    {"xiang", "siang siag"},
    {"xing", "sing sig"},
    {"xiong", "syong syog siong siog sion"},
    {"xu", "syu sv xv"},
    {"xue", "syue sve"},
    {"xuan", "syuan svan"},
    {"xun", "syun svn"},
    // ㄐ
    {"ji", "zi"},
    {"jia", "zia"},
    {"jie", "zie"},
    {"jiao", "ziao"},
    {"jiau", "ziau"},
    {"jiu", "ziou ziu zio"},
    {"jian", "zian"},
    {"jin", "zin"},
    {"jiang", "ziang ziag"},
    {"jing", "zing zig"},
    {"jyong", "zyong zyog zion ziong ziog"},
    {"jyu", "zyu"},
    {"jv", "zv"},
    {"jyue", "zyue"},
    {"jve", "zve"},
    {"jyuan", "zyuan"},
    {"jvan", "zvan"},
    {"jyun", "zyun zvn"},
    // ㄓ
    {"zhi", "jhi"},
    {"zhii", "jhii"},
    {"zha", "jha"},
    {"zhe", "jhe"},
    {"zhai", "jhai"},
    {"zhei", "jhei"},
    {"zhao", "jhao"},
    {"zhau", "jhau"},
    {"zhou", "jhou"},
    {"zho", "jho"},
    {"zhon", "jhon"},
    {"zhan", "jhan"},
    {"zhang", "jhang"},
    {"zhen", "jhen"},
    {"zheng", "jheng"},
    {"zhu", "jhu"},
    {"zhua", "jhua"},
    {"zhuo", "jhuo"},
    {"zhuai", "jhuai"},
    {"zhui", "jhui"},
    {"zhue", "jhue"},
    {"zhuei", "jhuei"},
    {"zhuan", "jhuan"},
    {"zhuang", "jhuang"},
    {"zhun", "jhun"},
    {"zhong", "jhong jhog"},
};

// Onto Tongyong Pinyin.
constexpr SpellingGroup canonicalGroups[] = {
    {"jyong", "ziong zyong jiong"},
    {"jyun", "jvn jun zvn zyun"},
    {"jyuan", "zvan jvan juan"},
    {"jyue", "zyue zve jve jue"},
    {"jyu", "zyu zv jv ju"},
    {"jiou", "ziu ziou jiu"},
    {"ciao", "ciau qiao"},
    {"ciou", "ciu qiu"},
    {"cyu", "cv qu"},
    {"cyue", "cve que"},
    {"cyuan", "cvan quan"},
    {"cyun", "cvn qun"},
    {"cyong", "qiong ciong"},
    {"siao", "siau xiau"},
    {"siou", "siu xiu"},
    {"syu", "xu sv"},
    {"syong", "siong xiong"},
    {"syuan", "svan xuan"},
    {"s", "sih si sii s"},
    {"c", "cii ci c cih"},
    {"z", "zii zi z zih"},
    {"r", "rii ri r rih"},
    {"sh", "shii shi sh shih"},
    {"ch", "chii chi ch chih"},
    {"zh", "zhii zhi zh zhih"},
};

constexpr std::string_view shorthands =
    "ik wk bk pk mk uk yk fk dk dik tk nk nik lk lik gk guk kk kuk hk huk jik jhk zik cik qik xik sik "
    "zhk zhuk chk chuk jhuk shk shuk zk ck sk rk wl bl pl ml fl dl tl nl ll gl kl hl zhl chl shl zl cl sl rl";

// The spellings whose single o is short for uo.
constexpr std::string_view shortForUo = "do to lo go ko ho no ro co so zo zho sho";

bool listHas(std::string_view list, std::string_view spelling) {
    while (!list.empty()) {
        const std::string_view word = list.substr(0, list.find(' '));
        if (word == spelling)
            return true;
        list.remove_prefix(std::min(word.size() + 1, list.size()));
    }
    return false;
}

std::optional<std::string> foldBy(std::span<const SpellingGroup> groups, std::string_view letters) {
    const auto group =
        std::ranges::find_if(groups, [&](auto& row) { return listHas(row.accepted, letters); });
    return group == groups.end() ? std::nullopt : std::optional<std::string>(group->folded);
}

struct LettersAndDigit {
    std::string letters;
    std::string digit;
};

LettersAndDigit setDigitAside(std::string_view spelling) {
    const bool hasDigit = !spelling.empty() && spelling.back() >= '0' && spelling.back() <= '9';
    const std::size_t size = spelling.size() - (hasDigit ? 1 : 0);
    return {std::string(spelling.substr(0, size)), std::string(spelling.substr(size))};
}

std::string toHanyu(std::string letters, bool folding) {
    letters = expandShorthand(letters).value_or(letters);
    if (folding)
        letters = foldBy(alternatives, letters).value_or(letters);
    if (listHas(shortForUo, letters))
        letters.insert(letters.size() - 1, "u");
    return letters;
}

bool isAccepted(const std::string& letters, bool folding) {
    return static_cast<bool>(parsePinyin(toHanyu(letters, folding)));
}

// Of a published spelling, or of another one that lacks only its last letter.
bool beginsSpelling(const std::string& letters, bool folding) {
    constexpr std::string_view lastLetters = "aeghiknouv";
    const Romanisation system = folding ? Romanisation::tongyong : Romanisation::hanyu;
    return std::ranges::any_of(lastLetters, [&](char last) { return isAccepted(letters + last, folding); }) ||
           std::ranges::any_of(allSyllables(),
                               [&](Pcode14 code) { return romanise(code, system).starts_with(letters); });
}

} // namespace

bool isPinyinSpelling(std::string_view keys, bool folding) {
    const TypedPinyin typed = TypedPinyin::split(keys);
    if (isAccepted(typed.letters, folding))
        return true;
    return !typed.tone && !keys.empty() && beginsSpelling(typed.letters, folding);
}

std::string completeSpelling(std::string_view keys, bool folding) {
    const TypedPinyin typed = TypedPinyin::split(keys);
    const Tone tone = typed.tone.value_or(Tone::first);
    const std::string letters = toHanyu(typed.letters, folding);
    const Pcode14 code = parsePinyin(letters);
    return code ? pinyinKey(code.withTone(tone)) : letters + toneDigit(tone);
}

std::optional<std::string> expandShorthand(std::string_view keys) {
    const TypedPinyin typed = TypedPinyin::split(keys);
    if (!listHas(shorthands, typed.letters))
        return std::nullopt;
    std::string spelling = typed.letters;
    spelling.replace(spelling.size() - 1, 1, spelling.ends_with('k') ? "ang" : "eng");
    return typed.tone ? spelling + toneDigit(*typed.tone) : spelling;
}

std::optional<std::string> foldSpelling(std::string_view spelling) {
    const auto [letters, digit] = setDigitAside(spelling);
    const std::optional<std::string> folded = foldBy(alternatives, letters);
    return folded ? std::optional(*folded + digit) : std::nullopt;
}

std::optional<std::string> unfoldSpelling(std::string_view spelling) {
    const auto [letters, digit] = setDigitAside(spelling);
    const auto group = std::ranges::find(alternatives, std::string_view(letters), &SpellingGroup::folded);
    if (group == std::end(alternatives))
        return std::nullopt;
    return std::string(group->accepted.substr(0, group->accepted.find(' '))) + digit;
}

FoldedSpelling foldRomanisation(std::string_view spelling, bool folding, bool showsPinyin) {
    const std::string typed(spelling);
    if (!folding)
        return {typed, typed};
    const auto [letters, digit] = setDigitAside(spelling);
    std::optional<std::string> folded = foldBy(canonicalGroups, letters);
    if (!folded && !letters.starts_with('j'))
        folded = unfoldSpelling(letters);
    const std::string canonical = folded.value_or(letters) + digit;
    return {showsPinyin ? typed : canonical, canonical};
}

std::optional<std::string> foldTongyongInitial(std::string_view spelling, bool folding) {
    constexpr std::string_view dentals = "zcs";
    constexpr std::string_view palatals = "jqx";
    if (!folding || spelling.empty())
        return std::nullopt;
    std::string changed(spelling);
    if (spelling.starts_with("feng"))
        return changed.replace(1, 1, "o");
    const std::size_t dental = dentals.find(spelling.front());
    if (dental == std::string_view::npos)
        return std::nullopt;
    changed.front() = palatals[dental];
    return foldSpelling(changed) ? changed : std::string(spelling);
}

} // namespace kavel
