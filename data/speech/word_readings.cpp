// Choosing the reading of each word, where the sources give several or none of its own.
#include "data/speech/word_readings.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace kavel::data {
namespace {

// The dictionary gives a particle such as 地 a share of this much at least.
constexpr double particleShare = 0.1;
// A full tone rarer than this is no everyday reading of the syllable (暖和).
constexpr double commonFullTone = 0.05;
// A reading that the shares leave out still happens now and then.
constexpr double unsharedReading = 0.002;
// The shares of the words settle within these.
constexpr int fittingRounds = 12;

using Codes = std::vector<Pcode14>;

struct Candidate {
    Codes codes;
    double share;
};
using Candidates = std::vector<Candidate>;

const Candidate& likeliest(const Candidates& candidates) {
    return *std::ranges::max_element(candidates, {}, &Candidate::share);
}

Pcode14 ownTone(Big5Char character, Pcode14 code) {
    if (character == "一"_b5 && code.withTone(Tone::first) == parseSyllable("ㄧ"))
        return code.withTone(Tone::first);
    if (character == "不"_b5 && code.withTone(Tone::first) == parseSyllable("ㄅㄨ"))
        return code.withTone(Tone::fourth);
    return code;
}

// Taiwan says most syllables in their full tone where the mainland drops it (關係, 消息, 兩個): the one
// that the word's other readings give, or else the character's commonest. A character with a neutral
// reading of its own, such as 子 or 們, keeps it inside words, and so does one whose full tone is rare.
Pcode14 asSaidInTaiwan(const Character& character, const Word& word, std::size_t place, Pcode14 code) {
    const auto isOwnNeutral = [](const CharReading& reading) {
        return reading.code.tone() == Tone::neutral && reading.share > 0;
    };
    if (code.tone() != Tone::neutral || std::ranges::any_of(character.readings, isOwnNeutral))
        return code;
    const CharReading* full = nullptr;
    const auto isInWord = [&](const CharReading& reading) {
        return std::ranges::any_of(
            word.readings, [&](const WordReading& other) { return other.codes[place] == reading.code; });
    };
    for (const CharReading& reading : character.readings) {
        if (reading.code.withTone(Tone::neutral) == code && reading.share >= commonFullTone &&
            (!full || std::pair(isInWord(reading), reading.share) > std::pair(isInWord(*full), full->share)))
            full = &reading;
    }
    return full ? full->code : code;
}

// Names of kin, and the word of thanks, said twice over: their second syllable stays light in Taiwan too
// (爸爸, 哥哥, 謝謝). Any other doubled character repeats its first tone in full (星星, 常常, 看看).
constexpr std::string_view lightWhenDoubled = "爸媽哥姐姊弟妹爺奶叔伯舅姑嬸公婆姥爹娘寶太謝";

bool isDoubled(std::string_view text, std::size_t place) {
    return place > 0 && Big5Char::at(text, 2 * place) == Big5Char::at(text, 2 * (place - 1));
}

bool isLightWhenDoubled(Big5Char character) {
    for (std::size_t at = 0; at < lightWhenDoubled.size(); at += 2) {
        if (Big5Char::at(lightWhenDoubled, at) == character)
            return true;
    }
    return false;
}

// A character that is said twice more often than alone, and in a good part of its uses, such as 娃, is
// a noun that keeps the light second syllable that the dictionary gives it; a verb tried out (試試看)
// or a character that lives in other words (嘗試) repeats its tone.
constexpr double doubledShare = 0.15; // of the character's uses, alone and in words

bool keepsLightWhenDoubled(const Lexicon& lexicon, const Word& word) {
    if (word.length() != 2 || !isDoubled(word.text, 1) || word.readings.empty() ||
        word.readings.front().codes[1].tone() != Tone::neutral)
        return false;
    const Character& character = lexicon[Big5Char::at(word.text)];
    static const Lexicon* indexed = nullptr;
    static std::unordered_set<std::string_view> doubledWords; // and what follows them
    if (indexed != &lexicon) {
        indexed = &lexicon;
        doubledWords.clear();
        for (const Word& other : lexicon.words) {
            if (other.length() >= 2 && isDoubled(other.text, 1))
                doubledWords.insert(other.text);
        }
    }
    const bool isTried = doubledWords.contains(word.text + "看");
    return !isTried && word.count > character.count && 2 * word.count >= doubledShare * character.usage;
}

// The readings that the lexicon gives a word, as the analyser is to have them.
Candidates candidatesOf(const Lexicon& lexicon, const Word& word) {
    const bool keepsLight = keepsLightWhenDoubled(lexicon, word);
    Candidates all;
    for (const WordReading& reading : word.readings) {
        Codes codes = reading.codes;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const Big5Char character = Big5Char::at(word.text, 2 * i);
            if (isDoubled(word.text, i) && (isLightWhenDoubled(character) || keepsLight))
                codes[i] = codes[i].withTone(Tone::neutral);
            else if (isDoubled(word.text, i) && codes[i].tone() == Tone::neutral &&
                     codes[i - 1].withTone(Tone::neutral) == codes[i])
                codes[i] = codes[i - 1];
            else if (codes[i].tone() == Tone::neutral)
                codes[i] = asSaidInTaiwan(lexicon[character], word, i, codes[i]);
            codes[i] = ownTone(character, codes[i]);
        }
        if (const auto same = std::ranges::find(all, codes, &Candidate::codes); same != all.end())
            same->share += reading.share;
        else
            all.push_back({std::move(codes), reading.share});
    }
    return all;
}

// How often each reading of a character is met in running text: as counted there, where the count knows
// the reading that Taiwan gives the character first (it does not for 企 and 期), or else as the
// dictionary shares them. A neutral tone weighs as the full tone of the same syllable.
class ReadingShares {
public:
    explicit ReadingShares(const Lexicon& lexicon) : shares_(lexicon.characters.size()) {
        for (const Character& character : lexicon.characters) {
            Shares& shares = shares_[character.code.ordinal()];
            const bool isCounted = std::ranges::any_of(character.counted, [&](const CharReading& reading) {
                return !character.readings.empty() && reading.code == character.readings[0].code;
            });
            for (const CharReading& reading : character.readings)
                shares[reading.code];
            for (const CharReading& reading : isCounted ? character.counted : character.readings)
                shares[reading.code] += reading.share;
            for (auto& [code, share] : shares) {
                if (const Pcode14 full = fullTone(shares, code); full != code)
                    shares[full] += std::exchange(share, 0);
            }
        }
    }

    // The reading that the code weighs as.
    Pcode14 keyOf(Big5Char character, Pcode14 code) const {
        return fullTone(shares_[character.ordinal()], code);
    }

    bool isShared(Big5Char character, Pcode14 code) const {
        const Shares& shares = shares_[character.ordinal()];
        const auto found = shares.find(keyOf(character, code));
        return found != shares.end() && found->second >= unsharedReading;
    }

    double shareOf(Big5Char character, Pcode14 code) const {
        const Shares& shares = shares_[character.ordinal()];
        const auto found = shares.find(keyOf(character, code));
        return std::max(found != shares.end() ? found->second : 0, unsharedReading);
    }

private:
    using Shares = std::map<Pcode14, double>;

    static Pcode14 fullTone(const Shares& shares, Pcode14 code) {
        Pcode14 full = code;
        double best = -1;
        for (const auto& [other, share] : shares) {
            if (code.tone() == Tone::neutral && other != code && other.withTone(Tone::neutral) == code &&
                share > best) {
                full = other;
                best = share;
            }
        }
        return full;
    }

    std::vector<Shares> shares_; // by ordinal
};

// How the listed words that are a piece of text and another word read the piece, and how often:
// 長大成人 tells how 長大 is read, but 將在外君命有所不受 tells nothing of 將在.
using Evidence = std::unordered_map<std::string_view, std::map<Codes, double>>;

Evidence gatherEvidence(const Lexicon& lexicon) {
    std::unordered_set<std::string_view> words;
    for (const Word& word : lexicon.words)
        words.insert(word.text);
    Evidence evidence;
    for (const Word& word : lexicon.words) {
        if (!word.hasOwnReading)
            continue;
        const Codes codes = likeliest(candidatesOf(lexicon, word)).codes;
        const std::string_view text = word.text;
        for (std::size_t split = 2; split + 2 <= word.length(); ++split) {
            if (!words.contains(text.substr(0, 2 * split)) || !words.contains(text.substr(2 * split)))
                continue;
            const auto middle = codes.begin() + static_cast<std::ptrdiff_t>(split);
            evidence[text.substr(0, 2 * split)][Codes(codes.begin(), middle)] += word.count + 1;
            evidence[text.substr(2 * split)][Codes(middle, codes.end())] += word.count + 1;
        }
    }
    return evidence;
}

class WordReader {
public:
    explicit WordReader(const Lexicon& lexicon) : lexicon_(lexicon), shares_(lexicon) {
        for (const Character& character : lexicon.characters)
            mainReadings_.push_back(character.readings.empty() ? Pcode14() : mainReadingOf(character));
        const Evidence evidence = gatherEvidence(lexicon);
        for (const Word& word : lexicon.words) {
            Candidates all = candidatesOf(lexicon, word);
            if (word.hasOwnReading) {
                listed_.emplace(word.text, candidates_.size());
                for (Candidate& candidate : all)
                    candidate.share = shareInText(word.text, candidate.codes);
            } else if (const auto found = evidence.find(word.text); found != evidence.end() && !all.empty()) {
                const auto support = [&](const Candidate& candidate) {
                    const auto count = found->second.find(candidate.codes);
                    return candidate.share * (1 + (count != found->second.end() ? count->second : 0));
                };
                all = {*std::ranges::max_element(all, {}, support)};
            } else if (!all.empty()) {
                guessed_.emplace_back(candidates_.size(), all);
            }
            candidates_.push_back(std::move(all));
        }
    }

    std::vector<ReadWord> read() {
        composeGuessed();
        for (int round = 0; round < fittingRounds; ++round)
            fitShares();
        composeGuessed();
        std::vector<ReadWord> words;
        for (std::size_t w = 0; w < candidates_.size(); ++w) {
            if (!candidates_[w].empty())
                words.push_back({&lexicon_.words[w], likeliest(candidates_[w]).codes});
        }
        return words;
    }

private:
    using Demand = std::vector<std::map<Pcode14, double>>; // by ordinal

    double shareInText(std::string_view text, const Codes& codes) const {
        double share = 1;
        for (std::size_t i = 0; i < codes.size(); ++i)
            share *= shares_.shareOf(Big5Char::at(text, 2 * i), codes[i]);
        return share;
    }

    // Of the readings that the lexicon guessed for a word that the dictionary lacks, the one nearest to
    // its longest listed pieces as they are read now, with the other characters in their main readings.
    void composeGuessed() {
        for (const auto& [w, guessed] : guessed_) {
            const std::string_view text = lexicon_.words[w].text;
            Codes codes;
            while (2 * codes.size() < text.size()) {
                const std::string_view rest = text.substr(2 * codes.size());
                std::size_t piece = rest.size() / 2 - (rest.size() == text.size());
                while (piece > 1 && !listed_.contains(rest.substr(0, 2 * piece)))
                    --piece;
                if (piece > 1)
                    std::ranges::copy(likeliest(candidates_[listed_.at(rest.substr(0, 2 * piece))]).codes,
                                      std::back_inserter(codes));
                else
                    codes.push_back(mainReadings_[Big5Char::at(rest).ordinal()]);
            }
            const auto agreement = [&](const Candidate& candidate) {
                std::size_t same = 0;
                for (std::size_t i = 0; i < codes.size(); ++i)
                    same += candidate.codes[i] == codes[i];
                return same;
            };
            candidates_[w] = {*std::ranges::max_element(guessed, {}, agreement)};
        }
    }

    template <typename Use>
    void forEachUse(Use&& use) {
        for (std::size_t w = 0; w < candidates_.size(); ++w) {
            const Word& word = lexicon_.words[w];
            for (Candidate& candidate : candidates_[w]) {
                for (std::size_t i = 0; i < candidate.codes.size(); ++i)
                    use(word, candidate, Big5Char::at(word.text, 2 * i), candidate.codes[i]);
            }
        }
    }

    // One round of fitting: how often the words read each character in each way, against how often
    // running text does, moves the shares of the words that may be read in several ways.
    void fitShares() {
        Demand demand(lexicon_.characters.size());
        for (const Character& character : lexicon_.characters) {
            for (const CharReading& reading : character.readings)
                demand[character.code.ordinal()][shares_.keyOf(character.code, reading.code)] +=
                    character.count * shares_.shareOf(character.code, reading.code);
        }
        forEachUse([&](const Word& word, const Candidate& candidate, Big5Char character, Pcode14 code) {
            demand[character.ordinal()][shares_.keyOf(character, code)] += word.count * candidate.share;
        });
        for (std::size_t ordinal = 0; ordinal < demand.size(); ++ordinal) {
            double total = 0;
            for (const auto& [code, count] : demand[ordinal])
                total += count;
            const Big5Char character = Big5Char::fromOrdinal(static_cast<int>(ordinal));
            for (auto& [code, count] : demand[ordinal])
                count = count > 0 ? shares_.shareOf(character, code) * total / count : 1;
            for (auto& [code, factor] : demand[ordinal]) {
                if (!shares_.isShared(character, code)) // nothing says that it is met at all
                    factor = std::min(factor, 1.0);
            }
        }
        forEachUse([&](const Word&, Candidate& candidate, Big5Char character, Pcode14 code) {
            candidate.share *= demand[character.ordinal()][shares_.keyOf(character, code)];
        });
        for (Candidates& each : candidates_) {
            double total = 0;
            for (const Candidate& candidate : each)
                total += candidate.share;
            for (Candidate& candidate : each)
                candidate.share = total > 0 ? candidate.share / total : 1;
        }
    }

    const Lexicon& lexicon_;
    const ReadingShares shares_;
    std::vector<Pcode14> mainReadings_;                        // by ordinal
    std::vector<Candidates> candidates_;                       // by word
    std::unordered_map<std::string_view, std::size_t> listed_; // the words that the dictionary has
    std::vector<std::pair<std::size_t, Candidates>> guessed_;  // with what the lexicon guessed
};

} // namespace

// The dictionary's commonest reading, unless running text counts most a neutral tone that the dictionary
// gives a real share too: that is a particle, such as 地 and 得 after a word, and it is what stands alone.
Pcode14 mainReadingOf(const Character& character) {
    const auto counted = [&](Pcode14 code) {
        const auto found = std::ranges::find(character.counted, code, &CharReading::code);
        return found != character.counted.end() ? found->share : 0;
    };
    for (const CharReading& reading : character.readings) {
        if (reading.code.tone() == Tone::neutral && reading.share >= particleShare &&
            std::ranges::all_of(character.counted, [&](const CharReading& other) {
                return counted(reading.code) >= other.share;
            }))
            return reading.code;
    }
    return character.readings.at(0).code;
}

// The dictionary leaves open how often a word is read in each of its ways. The shares are fitted so that
// over the whole lexicon each character is read in each way as often as running text reads it: 便宜
// takes the rare reading of 便 that few other words claim, and 不好 keeps the common one of 好. A word
// that the dictionary lacks is read as the listed words made of it and another word read it, or else as
// its pieces are.
std::vector<ReadWord> readWords(const Lexicon& lexicon) {
    return WordReader(lexicon).read();
}

} // namespace kavel::data
