// A few readings kept by hand, as a dictionary is kept, where the sources are wrong or silent.
#include "data/speech/taiwan_readings.h"

#include "data/sources/compiler.h"
#include "speech/analysis/character_set.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace kavel::data {
namespace {

struct TaiwanReading {
    std::string_view text;
    std::string_view zhuyin;
    std::string_view spelledAs = {}; // the spelling that the word list counts, when it counts another
};

// Each line says why the sources do not do.
constexpr TaiwanReading taiwanReadings[] = {
    // The word list writes only 瞭解; 了解 is at least as common, and with no count it never beats 了.
    {"了解", "ㄌㄧㄠˇ ㄐㄧㄝˇ", "瞭解"},
    // The dictionary gives the first tone of a northern colloquial reading; 著 of 睡著 is ㄓㄠˊ.
    {"睡不著", "ㄕㄨㄟˋ ㄅㄨˋ ㄓㄠˊ"},
    // "Cheap" is by far the common word; the reading of 方便's 便 is the bookish "expedient" (便宜行事),
    // and the dictionary leaves open which of the two is met more.
    {"便宜", "ㄆㄧㄢˊ ㄧˊ"},
    // The word list counts as these words what is mostly two: "all will" and "in the ... 's"; their own
    // readings (ㄉㄨ "metropolis", ㄓㄨㄥˋ ㄉㄧˋ "hits the mark") are rare, and longer words keep them
    // (都會區).
    {"都會", "ㄉㄡ ㄏㄨㄟˋ"},
    {"中的", "ㄓㄨㄥ ㄉㄜ˙"},
    // Taiwan's standard readings of words that the sources read the mainland's way and no rule reaches:
    // the dictionary ranks 角 ㄐㄩㄝˊ and 削 ㄒㄩㄝˋ as rare, and lacks 垃圾 and 場合.
    {"角色", "ㄐㄩㄝˊ ㄙㄜˋ"},
    {"主角", "ㄓㄨˇ ㄐㄩㄝˊ"},
    {"配角", "ㄆㄟˋ ㄐㄩㄝˊ"},
    {"剝削", "ㄅㄛ ㄒㄩㄝˋ"},
    {"垃圾", "ㄌㄜˋ ㄙㄜˋ"},
    {"場合", "ㄔㄤˇ ㄏㄜˊ"},
    {"差事", "ㄔㄞ ㄕˋ"},
    // The dictionary gives 差不多 the mainland's ㄔㄚˋ, though it ranks ㄔㄚ level with it.
    {"差不多", "ㄔㄚ ㄅㄨˋ ㄉㄨㄛ"},
    // The dictionary gives 祇是 a tone that no one says, and the word list counts it as 只是.
    {"祇是", "ㄓˇ ㄕˋ", "只是"},
    // The dictionary has only the noun "attire"; running text has far more often "wearing" (穿著外套).
    {"穿著", "ㄔㄨㄢ ㄓㄜ˙"},
};

// Characters that the word list reads otherwise most of the time, while Taiwan keeps the counted
// reading: the bookish one of 嚇, 傍 and 倡 is not what everyday speech says (嚇一跳, 傍晚, 提倡), and
// Taiwan's dictionary gives 伐 ㄈㄚˊ.
constexpr std::string_view countedAsSaid = "嚇傍倡伐";

// Unihan names Taiwan's standard reading of a few characters apart (識). Elsewhere, where the dictionary
// leaves open which of a character's readings is met more, it lists every word of it, and so tells:
// where it gives a character's words in both of two readings, one by one, the two are the standards of
// either side, and the one that mainland text is not counted in is Taiwan's (質量, 微小); where it reads
// most of them in another reading than the counts' main one, that is Taiwan's (期待, 突然). Either way
// the other reading has to be one of the character's own.
constexpr std::size_t minPairedWords = 4;
constexpr double pairedShare = 0.5;       // of the character's words in the likelier of the two
constexpr std::size_t minOtherWords = 10; // read the other way and not also the counts' way
constexpr double otherOverCounted = 3;
constexpr double countedApart = 0.01; // of the mainland's use of the character

bool changesTone(Big5Char character) {
    return character == "一"_b5 || character == "不"_b5;
}

// The reading of a character that mainland text counts most, with a neutral tone as its full one.
Pcode14 countedReading(const Character& character) {
    const std::vector<CharReading>& shares =
        character.counted.empty() ? character.readings : character.counted;
    if (shares.empty())
        return {};
    Pcode14 code = std::ranges::max_element(shares, {}, &CharReading::share)->code;
    if (code.tone() != Tone::neutral)
        return code;
    const CharReading* full = nullptr;
    for (const std::vector<CharReading>* list : {&character.counted, &character.readings}) {
        for (const CharReading& reading : *list) {
            if (reading.code != code && reading.code.withTone(Tone::neutral) == code &&
                (!full || reading.share > full->share))
                full = &reading;
        }
        if (full)
            break;
    }
    return full ? full->code : code;
}

// Mainland text counts most its neutral reading, which it has in Taiwan too (地, 呢).
bool isParticle(const Character& character) {
    if (character.counted.empty())
        return false;
    const Pcode14 code = std::ranges::max_element(character.counted, {}, &CharReading::share)->code;
    return code.tone() == Tone::neutral &&
           std::ranges::find(character.readings, code, &CharReading::code) != character.readings.end();
}

// Mainland text counts it as a word of its own, not as another way of saying the counted one (都).
bool isCountedApart(const Character& character, Pcode14 code) {
    const auto found = std::ranges::find(character.counted, code, &CharReading::code);
    return found != character.counted.end() && found->share >= countedApart;
}

struct WordUse {
    std::map<Pcode14, std::size_t> words;                      // by reading of the character
    std::map<std::pair<Pcode14, Pcode14>, std::size_t> paired; // words given in both, the smaller first
};

std::vector<WordUse> useInWords(const Lexicon& lexicon) {
    std::vector<WordUse> uses(lexicon.characters.size());
    for (const Word& word : lexicon.words) {
        if (!word.hasOwnReading)
            continue;
        for (std::size_t i = 0; i < word.length(); ++i) {
            const Big5Char character = Big5Char::at(word.text, 2 * i);
            if (changesTone(character))
                continue;
            WordUse& use = uses[character.ordinal()];
            std::set<Pcode14> codes;
            std::set<std::pair<Pcode14, Pcode14>> pairs;
            for (const WordReading& reading : word.readings) {
                codes.insert(reading.codes[i]);
                for (const WordReading& other : word.readings) {
                    const Pcode14 a = reading.codes[i], b = other.codes[i];
                    bool onlyThere = a < b && a.tone() != Tone::neutral && b.tone() != Tone::neutral;
                    for (std::size_t j = 0; onlyThere && j < word.length(); ++j)
                        onlyThere = j == i || reading.codes[j] == other.codes[j];
                    if (onlyThere)
                        pairs.emplace(a, b);
                }
            }
            for (const Pcode14 code : codes)
                ++use.words[code];
            for (const auto& pair : pairs)
                ++use.paired[pair];
        }
    }
    return uses;
}

// The reading that Taiwan says where mainland text is counted in `counted`, or nothing.
Pcode14 taiwanReading(const Character& character, Pcode14 counted, const WordUse& use) {
    if (character.taiwanStandard)
        return character.taiwanStandard;
    const auto wordsIn = [&](Pcode14 code) {
        const auto found = use.words.find(code);
        return found != use.words.end() ? found->second : 0;
    };
    const auto pairedWith = [&](Pcode14 code) {
        const auto found = use.paired.find(std::minmax(code, counted));
        return found != use.paired.end() ? found->second : 0;
    };
    const auto isUnshared = [&](Pcode14 code) {
        return std::ranges::find(character.unshared, code) != character.unshared.end();
    };
    const auto shareOf = [&](Pcode14 code) {
        const auto found = std::ranges::find(character.readings, code, &CharReading::code);
        return found != character.readings.end() ? found->share : 0;
    };
    const auto isOwn = [&](Pcode14 code) {
        return std::ranges::find(character.readings, code, &CharReading::code) != character.readings.end();
    };
    const bool hasWords = !use.words.empty();

    std::set<Pcode14> others;
    for (const auto& [code, words] : use.words)
        others.insert(code);
    for (const CharReading& own : character.readings)
        others.insert(own.code);
    for (const Pcode14 other : others) {
        if (other == counted || other.tone() == Tone::neutral)
            continue;
        const std::size_t paired = pairedWith(other);
        const double more = static_cast<double>(std::max(wordsIn(other), wordsIn(counted)));
        if (isOwn(other) && paired >= minPairedWords && static_cast<double>(paired) >= pairedShare * more)
            return other;
        const std::size_t otherOnly = wordsIn(other) - paired, countedOnly = wordsIn(counted) - paired;
        const bool isRankedBelow =
            !isUnshared(counted) && !isUnshared(other) && shareOf(counted) > shareOf(other);
        if (!isRankedBelow && otherOnly >= minOtherWords &&
            static_cast<double>(otherOnly) >= otherOverCounted * static_cast<double>(countedOnly))
            return other;
        if (!hasWords && isUnshared(counted) && isUnshared(other))
            return other;
    }
    return {};
}

// The share of `from` goes to `to`, which comes first.
void moveShare(std::vector<CharReading>& readings, Pcode14 from, Pcode14 to) {
    double moved = 0;
    for (CharReading& reading : readings) {
        if (reading.code == from)
            moved += std::exchange(reading.share, 0);
    }
    const auto target = std::ranges::find(readings, to, &CharReading::code);
    if (target == readings.end())
        readings.push_back({to, moved});
    else
        target->share += moved;
    std::ranges::stable_sort(readings, std::greater(), &CharReading::share);
}

Word* find(Lexicon& lexicon, std::string_view text) {
    const auto found = std::ranges::find(lexicon.words, text, &Word::text);
    return found != lexicon.words.end() ? &*found : nullptr;
}

} // namespace

void addTaiwanReadings(Lexicon& lexicon) {
    for (const TaiwanReading& line : taiwanReadings) {
        Word* word = find(lexicon, line.text);
        if (!word) {
            word = &lexicon.words.emplace_back();
            word->text = line.text;
        }
        if (const Word* other = line.spelledAs.empty() ? nullptr : find(lexicon, line.spelledAs);
            other && other->count > word->count) {
            for (const std::string_view character : splitChars(line.text))
                lexicon.characters[Big5Char::at(character).ordinal()].usage += other->count - word->count;
            word->count = other->count;
        }
        word->readings = {{parseSyllables(line.zhuyin), 1}};
        word->hasOwnReading = true;
    }
    std::ranges::stable_sort(lexicon.words, std::greater(), &Word::count);
}

void preferTaiwanReadings(Lexicon& lexicon) {
    const std::vector<WordUse> uses = useInWords(lexicon);
    std::string changed;
    for (Character& character : lexicon.characters) {
        if (!character.code.isIdeograph() || changesTone(character.code))
            continue;
        const Pcode14 counted = countedReading(character);
        if (character.counted.empty() || isParticle(character) ||
            speech::isAmong(character.code, countedAsSaid))
            continue;
        const Pcode14 taiwan = taiwanReading(character, counted, uses[character.code.ordinal()]);
        if (!taiwan || taiwan == counted || isCountedApart(character, taiwan))
            continue;
        for (const Pcode14 from : {counted, counted.withTone(Tone::neutral)}) {
            moveShare(character.readings, from, taiwan);
            if (!character.counted.empty())
                moveShare(character.counted, from, taiwan);
        }
        changed += character.code.text() + zhuyinText(taiwan) + " ";
    }
    report("Taiwan's readings: " + changed);
}

} // namespace kavel::data
