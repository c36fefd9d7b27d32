// The tables of other spellings, and the folding by them.
#include "control/tables/pinyin_spelling.h"

#include "support/text/romanisation.h"
#include "support/text/syllables.h"

#include <algorithm>

namespace kavel {
namespace {

// Several spellings, separated by blanks, that fold onto one.
struct SpellingGroup {
    std::string_view folded;
    std::string_view accepted;
};

// Onto Hanyu Pinyin, or a variant that parsePinyin() reads.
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

std::optional<std::string> foldSpelling(std::string_view letters) {
    const auto group =
        std::ranges::find_if(alternatives, [&](auto& row) { return listHas(row.accepted, letters); });
    return group == std::end(alternatives) ? std::nullopt : std::optional<std::string>(group->folded);
}

std::string toHanyu(std::string letters, bool folding) {
    letters = expandShorthand(letters).value_or(letters);
    if (folding)
        letters = foldSpelling(letters).value_or(letters);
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

} // namespace kavel
