// Spelling syllables in Latin letters.
#include "speech/text/map_codes.h"

#include "support/text/braille.h"
#include "support/text/romanisation.h"
#include "support/text/syllables.h"

#include <algorithm>

namespace kavel::speech {
namespace {

constexpr char firstToneDigit = '1';
constexpr char neutralToneDigit = '5';

// Where our pinyin departs from the published one.
struct OwnSpelling {
    std::string_view published;
    std::string_view own;
};
constexpr OwnSpelling ownSpellings[] = {{"bo", "bwo"}, {"huo", "hwo"}, {"nv", "nuu"}};

struct Syllable {
    Pcode14 code;          // in the first tone; no code when it is not known
    char toneDigit = '\0'; // a romanised one may lack it
};

Syllable readZhuyin(std::string_view text) {
    const Pcode14 code = takeSyllable(text);
    const Tone tone = text == "。" ? Tone::neutral : code.tone(); // the mark that looks most like ˙
    if (!isKnownSyllable(code) || !(text.empty() || text == "。"))
        return {};
    return {code.withTone(Tone::first), static_cast<char>(firstToneDigit + static_cast<int>(tone))};
}

Syllable readRomanised(std::string_view text, Romanisation system) {
    const char digit = !text.empty() && text.back() >= '0' && text.back() <= '8' ? text.back() : '\0';
    text.remove_suffix(digit != '\0');
    const auto own = std::ranges::find(ownSpellings, text, &OwnSpelling::own);
    if (system == Romanisation::hanyu && own != std::end(ownSpellings))
        text = own->published;
    return {findRomanised(text, system), digit};
}

std::optional<Romanisation> romanisationOf(MapScheme scheme) {
    switch (scheme) {
    case MapScheme::tongyong:
        return Romanisation::tongyong;
    case MapScheme::hanyu:
        return Romanisation::hanyu;
    case MapScheme::mps2:
        return Romanisation::mps2;
    case MapScheme::wadeGiles:
        return Romanisation::wadeGiles;
    default:
        return std::nullopt;
    }
}

std::string spell(Pcode14 code, MapScheme scheme) {
    const std::optional<Romanisation> system = romanisationOf(scheme);
    if (!system)
        return zhuyinText(code);
    const std::string spelling = romanise(code, *system);
    const auto own = std::ranges::find(ownSpellings, spelling, &OwnSpelling::published);
    return system == Romanisation::hanyu && own != std::end(ownSpellings) ? std::string(own->own) : spelling;
}

std::string_view toneMark(char digit) {
    if (digit == firstToneDigit)
        return " ";
    return digit > firstToneDigit && digit <= neutralToneDigit
               ? zhuyinToneMarks.substr(2 * (digit - firstToneDigit - 1), 2)
               : "";
}

} // namespace

std::string zhuyinToRomanization(std::string_view text, MapSource source, MapScheme target, bool withTone) {
    const bool isZhuyin = source == MapSource::zhuyin || source == MapSource::zhuyinToo;
    const Syllable syllable =
        isZhuyin
            ? readZhuyin(text)
            : readRomanised(text, source == MapSource::hanyu ? Romanisation::hanyu : Romanisation::tongyong);
    if (!syllable.code)
        return std::string(text);

    std::string spelling = spell(syllable.code, target);
    if (!withTone || !syllable.toneDigit)
        return spelling;
    if (target != MapScheme::zhuyin)
        return spelling + syllable.toneDigit;
    return isZhuyin && syllable.toneDigit == neutralToneDigit ? spelling
                                                              : spelling.append(toneMark(syllable.toneDigit));
}

std::string mapCodeText(const Reading& reading, MapScheme scheme, bool withTone) {
    if (scheme == MapScheme::zhuyin)
        return phoneticText(reading);
    std::string text;
    for (const ReadingItem& item : reading) {
        if (!item.syllable)
            text += item.literal;
        else if (scheme == MapScheme::keyLetters)
            text += zhuyinToKeyCodes(zhuyinText(item.syllable));
        else if (romanisationOf(scheme))
            text += zhuyinToRomanization(zhuyinText(item.syllable), MapSource::zhuyin, scheme, withTone);
        if (scheme != MapScheme::keyLetters && (item.syllable || !item.literal.empty()))
            text += ' ';
    }
    return text;
}

} // namespace kavel::speech
