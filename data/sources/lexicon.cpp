// Joins the word list, the readings and Unihan into one lexicon in Taiwan's forms.
#include "data/sources/lexicon.h"

#include "data/sources/source_files.h"
#include "data/sources/unicode.h"

#include <algorithm>

namespace kavel::data {
namespace {

using Readings = std::vector<WordReading>;

constexpr double minShareInWords = 0.05; // rarer readings of a character are not guessed into words
constexpr double sideReadingShare = 0.1; // of a reading that has no share and is not Unihan's
constexpr double olderFormShare = 0.05;  // of its count stays with a form that Taiwan writes otherwise
constexpr double fullToneShare = 0.5;    // of a word with a neutral tone, typed with the full one
constexpr std::size_t maxGuessedReadings = 8;

// Big5 has these two twice, and Unicode follows it with characters that no source describes.
char32_t unified(char32_t character) {
    return character == U'\uFA0C' ? U'\u5140' : character == U'\uFA0D' ? U'\u55C0' : character;
}

void addReading(Readings& readings, const std::vector<Pcode14>& codes, double share) {
    const auto same = std::ranges::find(readings, codes, &WordReading::codes);
    if (same == readings.end())
        readings.push_back({codes, share});
    else
        same->share += share;
}

// Makes the shares add up to 1, the largest first.
void normalise(Readings& readings) {
    double total = 0;
    for (const WordReading& reading : readings)
        total += reading.share;
    for (WordReading& reading : readings)
        reading.share = total > 0 ? reading.share / total : 1.0 / static_cast<double>(readings.size());
    std::ranges::stable_sort(readings, std::greater(), &WordReading::share);
}

bool changesTone(Big5Char character, Pcode14 code) {
    return (character == "一"_b5 && code.withTone(Tone::first) == parseSyllable("ㄧ")) ||
           (character == "不"_b5 && code.withTone(Tone::first) == parseSyllable("ㄅㄨ"));
}

// The reading with each 一 and 不 in its own tone, or in the tone that it is spoken in.
std::vector<Pcode14> withTones(std::string_view text, std::vector<Pcode14> codes, bool asSpoken) {
    for (std::size_t i = codes.size(); i-- > 0;) {
        const Big5Char character = Big5Char::at(text, 2 * i);
        if (!changesTone(character, codes[i]))
            continue;
        Tone tone = character == "一"_b5 ? Tone::first : Tone::fourth;
        if (asSpoken && i + 1 < codes.size())
            tone = codes[i + 1].tone() >= Tone::fourth ? Tone::second : Tone::fourth;
        codes[i] = codes[i].withTone(tone);
    }
    return codes;
}

// People type these two both ways, and either must find the word.
void addToneChanges(Word& word) {
    Readings all;
    for (const WordReading& reading : word.readings) {
        for (const auto& codes : {withTones(word.text, reading.codes, false),
                                  withTones(word.text, reading.codes, true), reading.codes}) {
            if (std::ranges::find(all, codes, &WordReading::codes) == all.end())
                all.push_back({codes, reading.share});
        }
    }
    word.readings = std::move(all);
}

// The dictionary has 謝謝 and 媽媽 with a neutral tone only; many type the character's full one.
void addFullTones(Word& word, const Lexicon& lexicon) {
    WordReading full = word.readings.front();
    for (std::size_t i = 0; i < word.length(); ++i) {
        for (const CharReading& own : lexicon[Big5Char::at(word.text, 2 * i)].readings) {
            if (own.code.withTone(Tone::neutral) == full.codes[i])
                full.codes[i] = own.code;
        }
    }
    full.share *= fullToneShare;
    if (std::ranges::find(word.readings, full.codes, &WordReading::codes) == word.readings.end())
        word.readings.push_back(std::move(full));
}

class Builder {
public:
    Lexicon build() {
        std::unordered_map<std::u32string, double> counts;
        for (const auto& [text, count] : readWordCounts())
            counts[text] += count;
        for (const auto& entry : dictionary_)
            counts.try_emplace(entry.first, 0);
        for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal)
            counts.try_emplace({unified(unicodeOf(Big5Char::fromOrdinal(ordinal)))}, 0);

        std::vector<std::pair<std::u32string, double>> entries(counts.begin(), counts.end());
        std::ranges::sort(entries);
        for (const auto& [text, count] : entries)
            addEntry(text, count);
        return finish();
    }

private:
    Readings listedReadings(const std::u32string& text) const {
        Readings readings;
        const auto unihan = text.size() == 1 ? unihan_.find(text[0]) : unihan_.end();
        const Pcode14 standard = unihan == unihan_.end() ? Pcode14{} : unihan->second.mandarin;
        if (const auto listed = dictionary_.find(text); listed != dictionary_.end()) {
            const auto isStandard = [&](const ListedReading& reading) {
                return reading.codes[0] == standard;
            };
            const bool hasStandard = std::ranges::any_of(listed->second, isStandard);
            for (const ListedReading& reading : listed->second) {
                const double usual = !hasStandard || isStandard(reading) ? 1 : sideReadingShare;
                addReading(readings, reading.codes, reading.share.value_or(usual));
            }
        } else if (standard) {
            readings.push_back({{standard}, 1});
        }
        return readings;
    }

    // Puts a word's readings together from the longest listed pieces of it.
    Readings guessReadings(std::u32string_view text) const {
        Readings readings = {{{}, 1}};
        while (!text.empty()) {
            std::u32string piece(text);
            while (piece.size() > 1 && !dictionary_.contains(piece))
                piece.pop_back();
            text.remove_prefix(piece.size());

            Readings longer;
            for (const WordReading& next : listedReadings(piece)) {
                if (next.share < minShareInWords)
                    continue;
                for (WordReading reading : readings) {
                    reading.codes.insert(reading.codes.end(), next.codes.begin(), next.codes.end());
                    longer.push_back({std::move(reading.codes), reading.share * next.share});
                }
            }
            normalise(longer);
            longer.resize(std::min(longer.size(), maxGuessedReadings));
            readings = std::move(longer);
        }
        return readings;
    }

    // The readings are found before folding: 着 has others than 著.
    void addEntry(const std::u32string& text, double count) {
        const bool listed = text.size() == 1 || dictionary_.contains(text);
        Readings readings = listed ? listedReadings(text) : guessReadings(text);
        normalise(readings);

        std::u32string folded = text;
        for (char32_t& character : folded) {
            if (const auto form = taiwanForms_.find(character); form != taiwanForms_.end())
                character = form->second[0];
        }
        // The list writes 臺 throughout; people mostly type 台.
        std::u32string everyday = folded;
        std::ranges::replace(everyday, U'臺', U'台');

        add(everyday, count, readings, listed);
        if (folded != everyday)
            add(folded, count / 2, readings, listed);
        if (text.size() == 1 && text != folded)
            add(text, count * olderFormShare, readings, listed);
    }

    void add(const std::u32string& text, double count, const Readings& readings, bool listed) {
        const auto isIdeograph = [](char32_t character) { return big5Of(character).isIdeograph(); };
        if (readings.empty() || !std::ranges::all_of(text, isIdeograph))
            return;
        const std::string big5 = *toBig5(text);
        Word& word = entries_[big5];
        word.text = big5;
        word.count += count;
        word.hasOwnReading |= listed;
        for (const WordReading& reading : readings)
            addReading(word.readings, reading.codes, reading.share * (count + 1));
    }

    Character describe(Big5Char code) const {
        Character character;
        character.code = code;
        if (!code.isIdeograph())
            return character;
        const char32_t unicode = unified(unicodeOf(code));
        const UnihanEntry& unihan = unihan_.at(unicode);
        character.cangjie = unihan.cangjie;
        character.strokes = unihan.strokes;
        if (unihan.mainlandMandarin && unihan.mainlandMandarin != unihan.mandarin)
            character.taiwanStandard = unihan.mandarin;
        double counted = 0;
        for (const auto& [reading, count] : unihan.readingCounts)
            counted += count;
        for (const auto& [reading, count] : unihan.readingCounts)
            character.counted.push_back({reading, count / counted});

        if (const auto listed = dictionary_.find(std::u32string(1, unicode)); listed != dictionary_.end()) {
            for (const ListedReading& reading : listed->second) {
                if (!reading.share)
                    character.unshared.push_back(reading.codes[0]);
            }
        }
        auto entry = entries_.find(big5Of(unicode).text());
        if (entry != entries_.end() && entry->first == code.text())
            character.count = character.usage = entry->second.count;
        for (std::size_t i = 0; entry == entries_.end() && i < unihan.variants.size(); ++i)
            entry = entries_.find(big5Of(unihan.variants[i]).text());
        if (entry != entries_.end()) {
            for (const WordReading& reading : entry->second.readings)
                character.readings.push_back({reading.codes[0], reading.share});
        }
        return character;
    }

    Lexicon finish() {
        Lexicon lexicon;
        for (auto& entry : entries_)
            normalise(entry.second.readings);
        for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal)
            lexicon.characters.push_back(describe(Big5Char::fromOrdinal(ordinal)));
        for (auto& [text, word] : entries_) {
            if (word.length() == 1)
                continue;
            for (const std::string_view character : splitChars(text))
                lexicon.characters[Big5Char::at(character).ordinal()].usage += word.count;
            addFullTones(word, lexicon);
            addToneChanges(word);
            lexicon.words.push_back(std::move(word));
        }
        std::ranges::stable_sort(lexicon.words, std::greater(), &Word::count);
        return lexicon;
    }

    const ReadingDictionary dictionary_ = readReadings();
    const std::map<char32_t, UnihanEntry> unihan_ = readUnihan();
    const FormList taiwanForms_ = readTaiwanForms();
    std::map<std::string, Word> entries_; // single characters too
};

} // namespace

Lexicon Lexicon::load() {
    return Builder().build();
}

} // namespace kavel::data
