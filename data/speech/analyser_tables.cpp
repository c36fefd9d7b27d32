// Choosing the readings and the words that fit the tables.
#include "data/speech/analyser_tables.h"

#include "data/sources/compiler.h"
#include "data/speech/taiwan_readings.h"
#include "data/speech/word_readings.h"
#include "speech/analysis/senses.h"
#include "speech/analysis/units.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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

// Sets each word against the likeliest run of shorter ones, as a search for the likeliest sentence would.
class WordModel {
public:
    explicit WordModel(const Lexicon& lexicon) {
        for (const Character& character : lexicon.characters) {
            if (character.code.isIdeograph())
                add(character.code.text(), character.count);
        }
        for (const Word& word : lexicon.words)
            add(word.text, word.count);
    }

    double logOf(double count) const { return std::log((count + smoothingCount) / total_); }

    // The characters from..to of the text: as the likeliest word, or as the likeliest run of words.
    double atBest(std::string_view text, std::size_t from, std::size_t to) const {
        const auto found = counts_.find(std::string(text.substr(2 * from, 2 * (to - from))));
        double best = found != counts_.end() ? logOf(found->second) : -HUGE_VAL;
        for (std::size_t split = from + 1; split < to; ++split)
            best = std::max(best, atBest(text, from, split) + atBest(text, split, to));
        return best;
    }

    double asSeveralWords(std::string_view text, std::size_t length) const {
        double best = -HUGE_VAL;
        for (std::size_t split = 1; split < length; ++split)
            best = std::max(best, atBest(text, 0, split) + atBest(text, split, length));
        return best;
    }

private:
    static constexpr double smoothingCount = 10;

    void add(const std::string& text, double count) {
        counts_[text] += count;
        total_ += count;
    }

    std::unordered_map<std::string, double> counts_;
    double total_ = 0;
};

// What each character's readings are worth: the first comes first, the others by their use in words.
std::vector<std::map<Pcode14, double>> weighReadings(const Lexicon& lexicon,
                                                     const std::vector<ReadWord>& words) {
    std::vector<std::map<Pcode14, double>> uses(lexicon.characters.size());
    for (const Character& character : lexicon.characters) {
        for (const CharReading& reading : character.readings)
            uses[character.code.ordinal()][reading.code] = reading.share * character.count;
    }
    for (const ReadWord& read : words) {
        for (std::size_t i = 0; i < read.codes.size(); ++i)
            uses[Big5Char::at(read.word->text, 2 * i).ordinal()][read.codes[i]] += read.word->count;
    }
    return uses;
}

// Every character gets its main reading; the room for further ones goes to the most used.
ReadingLists chooseReadings(const Lexicon& lexicon, const std::vector<ReadWord>& words) {
    struct Further {
        std::size_t ordinal;
        Pcode14 code;
        double use;
    };
    ReadingLists lists(lexicon.characters.size());
    std::vector<Further> further;
    const auto uses = weighReadings(lexicon, words);
    for (std::size_t ordinal = 0; ordinal < lists.size(); ++ordinal) {
        if (lexicon.characters[ordinal].readings.empty())
            continue;
        lists[ordinal] = {mainReadingOf(lexicon.characters[ordinal])};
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

// A weight is a log-likelihood ratio on this scale.
constexpr double weightOfRatioOne = 12;
constexpr double weightPerLog = 1.2;

std::uint8_t weightOf(double logRatio) {
    const long weight = std::lround(weightOfRatioOne + weightPerLog * logRatio);
    return static_cast<std::uint8_t>(std::clamp(weight, 1L, static_cast<long>(WordTable::maxWeight)));
}

// Nothing when the table lacks one of its readings. Of two words that share a character, the analyser
// keeps the one whose weight at that end is the larger: AB against BC is P(AB) / P(A) against P(BC) / P(C).
std::optional<WordRow> rowOf(const ReadWord& read, const ReadingLists& lists, const WordModel& model) {
    const Word& word = *read.word;
    WordRow row;
    for (std::size_t i = 0; i < word.length(); ++i) {
        row.characters[i] = static_cast<std::uint16_t>(Big5Char::at(word.text, 2 * i).ordinal());
        const std::vector<Pcode14>& list = lists[row.characters[i]];
        const auto reading = std::ranges::find(list, read.codes[i]);
        if (reading == list.end())
            return std::nullopt;
        row.readings[i] = static_cast<std::uint8_t>(reading - list.begin());
    }
    const double own = model.logOf(word.count);
    row.leftWeight = weightOf(own - model.atBest(word.text, 0, word.length() - 1));
    row.rightWeight = weightOf(own - model.atBest(word.text, 1, word.length()));
    return row;
}

// A word that its characters' main readings would get wrong is kept, unless it is rarer than its
// characters apart; of the others, the commoner ones keep the first from matching by chance.
WordTable chooseWords(const std::vector<ReadWord>& words, const ReadingLists& lists, const WordModel& model) {
    WordTable table;
    std::size_t dropped = 0;
    for (const bool takesIrregular : {true, false}) {
        for (const ReadWord& read : words) {
            const Word& word = *read.word;
            const std::optional<WordRow> row =
                word.length() <= maxWordLength ? rowOf(read, lists, model) : std::nullopt;
            if (!row)
                continue;
            const bool isIrregular = row->readings != WordRow().readings;
            if (isIrregular != takesIrregular || (!isIrregular && word.count < minWordCount) ||
                (isIrregular && model.logOf(word.count) < model.asSeveralWords(word.text, word.length())))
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

// A word that the counts alone cannot choose, and the word that comes before it when it is meant.
struct ContextRule {
    std::string_view word;
    std::string_view before;
    int gap; // how far before, see windowOfGap()
};

constexpr ContextRule contextRules[] = {
    // 把 sets the object before its verb, so a 還 after it is "give back" (請把書還給我); the adverb 還
    // "still" comes before 把, and 給我 alone is far commoner than 還給.
    {"還給", "把", 3},
};

// A rule list of one sub-rule with one condition on the left, in its compact form.
Bytes ruleOfWordBefore(std::uint8_t senseClass, const ContextRule& rule) {
    using namespace compactList;
    ByteWriter out;
    out.u8(senseClass);
    out.u8(0); // no prosody
    out.u8(mark.with(1) | score.with(score.max()) | shape.with(oneOnTheLeft));
    patternSet{.alternatives = {patternUnit::ofCharacters(rule.before)}, .gap = rule.gap}.write(out);
    return out.take();
}

void addContextRules(WordTable& table, std::uint8_t senseClass) {
    for (const ContextRule& rule : contextRules) {
        for (WordRow& row : table.rows[rule.word.size() / 2 - 1]) {
            const bool isWord = std::ranges::equal(
                splitChars(rule.word), std::span(row.characters).first(rule.word.size() / 2), {},
                [](std::string_view character) { return Big5Char::at(character).ordinal(); });
            if (!isWord)
                continue;
            const Bytes sense = ruleOfWordBefore(senseClass, rule);
            row.senseCount = 1;
            row.senseOffset = static_cast<std::uint32_t>(table.ruleArea.size());
            table.ruleArea.insert(table.ruleArea.end(), sense.begin(), sense.end());
        }
    }
}

} // namespace

dataBase4s2p buildAnalyserTables(Lexicon lexicon) {
    addTaiwanReadings(lexicon);
    const WordModel model(lexicon);
    const std::vector<ReadWord> words = readWords(lexicon);
    const ReadingLists lists = chooseReadings(lexicon, words);
    semnTable classes = semnTable::flat(dataBase4s2p::specialClassCount);
    WordTable table = chooseWords(words, lists, model);
    addContextRules(table, classes.specialClasses[static_cast<int>(SpecialClass::plain)]);
    return {std::move(classes), multiPcodeBase(lists), std::move(table)};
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
