// Choosing the readings and the words that fit the tables.
#include "data/speech/analyser_tables.h"

#include "data/sources/compiler.h"
#include "speech/analysis/units.h"

#include <algorithm>
#include <cmath>

namespace kavel::data {
namespace {

using namespace speech;
using ReadingLists = std::vector<std::vector<Pcode14>>; // by Big5 ordinal

// A rarer word is more often a chance meeting of two characters than the word.
constexpr double minWordCount = 100;

// The Mandarin syllable nearest to the English name of each letter.
constexpr std::string_view letterNames =
    "ㄟ ㄅㄧ ㄒㄧ ㄉㄧ ㄧ ㄈㄨˊ ㄐㄩ ㄑㄩ ㄞ ㄓㄟˋ ㄎㄟ ㄦˊ ㄇㄨˇ ㄣ ㄡ ㄆㄧ ㄑㄧㄡ "
    "ㄚˋ ㄙ ㄊㄧ ㄧㄡ ㄨㄟ ㄉㄚˊ ㄎㄜˋ ㄨㄞ ㄌㄧˋ";

void addSymbols(ReadingLists& lists) {
    const auto fill = [&](Big5Char first, const std::vector<Pcode14>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            lists[first.ordinal() + i] = {codes[i]};
    };
    // The punctuation, from the wide blank to the last quotation mark, makes pauses.
    for (int ordinal = 0; ordinal < "＃"_b5.ordinal(); ++ordinal)
        lists[ordinal] = {Pcode14::fromSymbol(' ')};

    fill("Ａ"_b5, parseSyllables(letterNames));
    fill("ａ"_b5, parseSyllables(letterNames));
    fill("○"_b5, parseSyllables("ㄌㄧㄥˊ"));
    fill("０"_b5, parseSyllables("ㄌㄧㄥˊ ㄧ ㄦˋ ㄙㄢ ㄙˋ ㄨˇ ㄌㄧㄡˋ ㄑㄧ ㄅㄚ ㄐㄧㄡˇ"));
    fill("Ⅰ"_b5, parseSyllables("ㄧ ㄦˋ ㄙㄢ ㄙˋ ㄨˇ ㄌㄧㄡˋ ㄑㄧ ㄅㄚ ㄐㄧㄡˇ ㄕˊ"));
    for (int ordinal = "ㄅ"_b5.ordinal(); ordinal <= "ㄩ"_b5.ordinal(); ++ordinal)
        lists[ordinal] = {parseSyllable(Big5Char::fromOrdinal(ordinal).text())};
}

// What each character's readings are worth: the first comes first, the others by their use in words.
std::vector<std::map<Pcode14, double>> weighReadings(const Lexicon& lexicon) {
    std::vector<std::map<Pcode14, double>> uses(lexicon.characters.size());
    for (const Character& character : lexicon.characters) {
        for (const CharReading& reading : character.readings)
            uses[character.code.ordinal()][reading.code] = reading.share * character.count;
    }
    for (const Word& word : lexicon.words) {
        for (std::size_t i = 0; i < word.length(); ++i)
            uses[Big5Char::at(word.text, 2 * i).ordinal()][word.readings[0].codes[i]] += word.count;
    }
    return uses;
}

// Every character gets its main reading; the room for further ones goes to the most used.
ReadingLists chooseReadings(const Lexicon& lexicon) {
    struct Further {
        std::size_t ordinal;
        Pcode14 code;
        double use;
    };
    ReadingLists lists(lexicon.characters.size());
    std::vector<Further> further;
    const auto uses = weighReadings(lexicon);
    for (std::size_t ordinal = 0; ordinal < lists.size(); ++ordinal) {
        if (lexicon.characters[ordinal].readings.empty())
            continue;
        lists[ordinal] = {lexicon.characters[ordinal].readings[0].code};
        for (const auto& [code, use] : uses[ordinal]) {
            if (code != lists[ordinal][0])
                further.push_back({ordinal, code, use});
        }
    }
    std::ranges::stable_sort(further, std::greater(), &Further::use);

    std::size_t listed = 0, extended = 0, dropped = 0;
    for (const Further& reading : further) {
        std::vector<Pcode14>& list = lists[reading.ordinal];
        const std::size_t room = list.size() == 1 ? 2 : 1;
        const bool extends = list.size() == multiPcodeBase::maxPlainReadings;
        if (listed + room > multiPcodeBase::readingListSize ||
            list.size() == multiPcodeBase::maxExtendedReadings ||
            (extends && extended == multiPcodeBase::maxExtendedCharacters)) {
            ++dropped;
            continue;
        }
        list.push_back(reading.code);
        listed += room;
        extended += extends;
    }
    report("B2P.TAB: " + std::to_string(dropped) + " rare readings did not fit");
    addSymbols(lists);
    return lists;
}

// Nothing when the table lacks one of its readings.
std::optional<WordRow> rowOf(const Word& word, const ReadingLists& lists) {
    WordRow row;
    for (std::size_t i = 0; i < word.length(); ++i) {
        row.characters[i] = static_cast<std::uint16_t>(Big5Char::at(word.text, 2 * i).ordinal());
        const std::vector<Pcode14>& list = lists[row.characters[i]];
        const auto reading = std::ranges::find(list, word.readings[0].codes[i]);
        if (reading == list.end())
            return std::nullopt;
        row.readings[i] = static_cast<std::uint8_t>(reading - list.begin());
    }
    const int weight = static_cast<int>(1.5 * std::log(word.count + 1)) - 4;
    row.leftWeight = row.rightWeight = static_cast<std::uint8_t>(std::clamp(weight, 1, WordTable::maxWeight));
    return row;
}

// A word that its characters' main readings would get wrong is kept however rare it is.
WordTable chooseWords(const Lexicon& lexicon, const ReadingLists& lists) {
    WordTable table;
    std::size_t dropped = 0;
    for (const bool takesIrregular : {true, false}) {
        for (const Word& word : lexicon.words) {
            const std::optional<WordRow> row =
                word.length() <= maxWordLength ? rowOf(word, lists) : std::nullopt;
            if (!row)
                continue;
            const bool isIrregular = row->readings != WordRow().readings;
            if (isIrregular != takesIrregular || (!isIrregular && word.count < minWordCount))
                continue;
            std::vector<WordRow>& rows = table.rows[word.length() - 1];
            if (rows.size() < WordTable::maxRows)
                rows.push_back(*row);
            else
                ++dropped;
        }
    }
    table.sortRows();
    std::string counts;
    for (int length = 2; length <= maxWordLength; ++length)
        counts +=
            std::to_string(table.rows[length - 1].size()) + " words of " + std::to_string(length) + ", ";
    report("S2P.TAB: " + counts + std::to_string(dropped) + " did not fit");
    return table;
}

} // namespace

dataBase4s2p buildAnalyserTables(const Lexicon& lexicon) {
    const ReadingLists lists = chooseReadings(lexicon);
    return {semnTable::flat(dataBase4s2p::specialClassCount), multiPcodeBase(lists),
            chooseWords(lexicon, lists)};
}

std::set<Pcode14> speakableSyllables(const multiPcodeBase& readings) {
    std::vector<Pcode14> codes = parseSyllables("ㄧˊ ㄧˋ ㄅㄨˊ ㄅㄨˋ");
    for (const UnitReading& unit : unitReadings)
        std::ranges::copy(parseSyllables(unit.syllables), std::back_inserter(codes));
    for (std::uint16_t character = 0; character < readings.characterCount(); ++character) {
        for (std::uint8_t number = 0; readings.reading({character, number}).isSyllable(); ++number)
            codes.push_back(readings.reading({character, number}));
    }

    std::set<Pcode14> syllables(codes.begin(), codes.end());
    for (const Pcode14 code : codes) {
        if (code.tone() == Tone::third)
            syllables.insert(code.withTone(Tone::second));
    }
    return syllables;
}

} // namespace kavel::data
