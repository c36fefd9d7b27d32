// Converting one syllable between spellings, and placing its tone mark.
#include "control/tables/tone_marks.h"

#include "support/text/marked_vowels.h"
#include "support/text/pinyin.h"
#include "support/text/romanisation.h"
#include "support/text/syllables.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Where the Hanyu spelling that is shown differs from the one that is typed.
struct ShownSpelling {
    std::string_view typed;
    std::string_view shown;
};
constexpr ShownSpelling shownHanyu[] = {{"nv", "nuu"}, {"lvan", "luan"}};

struct Reading {
    Pcode14 syllable;
    std::string digit; // empty for a romanised text without one
};

Reading readZhuyin(std::string_view text) {
    // Some callers write the neutral tone's dot as a full stop.
    const bool endsInStop = text.ends_with("。");
    if (endsInStop)
        text.remove_suffix(2);
    const Pcode14 code = takeSyllable(text);
    if (!text.empty() || !isKnownSyllable(code))
        return {};
    return {code.withTone(Tone::first), {toneDigit(endsInStop ? Tone::neutral : code.tone())}};
}

Reading readRomanised(std::string_view text, Spelling from) {
    const std::size_t size = text.size() - (!text.empty() && text.back() >= '0' && text.back() <= '8');
    std::string_view letters = text.substr(0, size);
    if (from == Spelling::hanyu && letters == shownHanyu[0].shown)
        letters = shownHanyu[0].typed;
    return {findRomanised(letters, from == Spelling::hanyu ? Romanisation::hanyu : Romanisation::tongyong),
            std::string(text.substr(size))};
}

std::string spell(Pcode14 syllable, Spelling to) {
    if (to == Spelling::zhuyin)
        return zhuyinText(syllable);
    if (to == Spelling::tongyong)
        return romanise(syllable, Romanisation::tongyong);
    const std::string typed = romanise(syllable, Romanisation::hanyu);
    const auto differing = std::ranges::find(shownHanyu, std::string_view(typed), &ShownSpelling::typed);
    return differing == std::end(shownHanyu) ? typed : std::string(differing->shown);
}

// An a, else an e, else an o beside a u, else the last vowel.
std::size_t mainVowelOf(std::string_view letters) {
    if (const std::size_t a = letters.find('a'); a != none)
        return a;
    if (const std::size_t e = letters.rfind('e'); e != none)
        return e;
    const std::size_t o = letters.rfind('o');
    return o != none && letters.find('u') != none ? o : letters.find_last_of("iouv");
}

Big5Char markedVowel(char vowel, char digit) {
    constexpr std::size_t marksPerVowel = 4;
    const std::size_t mark = digit >= '1' && digit <= '3' ? digit - '1' : marksPerVowel - 1;
    return markedVowelCode(plainVowels.find(vowel == 'v' ? 'u' : vowel) * marksPerVowel + mark);
}

} // namespace

std::string convertSpelling(std::string_view text, Spelling from, Spelling to, ToneStyle style) {
    const auto [syllable, digit] = from == Spelling::zhuyin ? readZhuyin(text) : readRomanised(text, from);
    if (!syllable)
        return std::string(text);
    const std::string spelling = spell(syllable, to);
    if (to == Spelling::zhuyin || style == ToneStyle::digit || digit.empty() ||
        digit.front() == toneDigit(Tone::neutral))
        return spelling + digit;
    return markToneVowel(syllable, spelling, digit.front(), to == Spelling::hanyu);
}

std::string markToneVowel(Pcode14 syllable, std::string_view spelling, char digit, bool umlaut) {
    std::string letters(spelling);
    if (letters.find("uu") == 1)
        letters.erase(1, 1);
    const std::size_t vowel = mainVowelOf(letters);
    if (vowel == none)
        return letters;
    const std::string tongyong = umlaut ? romanise(syllable, Romanisation::tongyong) : "";
    if (tongyong == "nyue" || tongyong == "lyue")
        return letters.front() + medialUmlaut.text() + markedVowel('e', toneDigit(Tone::fourth)).text();
    const bool isUmlaut = tongyong == "nyu" || tongyong == "lyu";
    return letters.replace(vowel, 1, (isUmlaut ? finalUmlaut : markedVowel(letters[vowel], digit)).text());
}

} // namespace kavel
