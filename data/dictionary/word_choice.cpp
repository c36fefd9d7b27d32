// Choosing and weighing words by a model in which every word is drawn on its own.
#include "data/dictionary/word_choice.h"

#include "engine/core/rules/cluster.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kavel::data {
namespace {

using namespace engine;

// Chosen by measuring whole sentences. The accuracy is flat around each of them.
constexpr double shareOfUnlistedWords = 0.02;
constexpr double smoothingCount = 10;     // added to every count
constexpr double minCount = 0.5;          // the list has words that it never counted
constexpr double minHomophoneCount = 500; // of a word that only a correction can bring about
constexpr double sureCount = 1000;        // the list overstates the words below this, so such a word
constexpr double leadOfRareWord = 2.5;    // must beat the best run of shorter ones by this logarithm
// A common word may fall this far behind: 吧是 is not as likely as its two characters suggest, and
// a word that is left out cannot even be chosen.
constexpr double graceOfCommonWord = 3;

// Of all the words of running text, the share of a character that goes beside anything.
constexpr double shareOfCharacterBesideAnything = 0.01;

// A weight is a log-likelihood ratio on this scale. The words that the user has added or taught weigh more.
constexpr double weightOfRatioOne = 14;
constexpr double weightPerLog = 1.2;
constexpr long maxWeight = 18;

// A default like 的 or 是 is right far too often to give way, after one correction, to a much rarer
// character.
constexpr double countOfFirmDefault = 200000;
constexpr double leadOfFirmDefault = 10;

class Model {
public:
    explicit Model(std::span<const TypedWord> typed) {
        for (const auto& [word, count] : typed) {
            double& best = bestCounts_[keyOf(word, 0, word.length)];
            best = std::max(best, count);
            total_ += count;
        }
    }

    double logOf(double count) const { return std::log((count + smoothingCount) / total_); }

    // The likeliest single word for some of a word's keys.
    double asOneWord(const SpelledWord& word, int from, int to) const {
        const auto found = bestCounts_.find(keyOf(word, from, to));
        return found != bestCounts_.end() ? logOf(found->second) : -HUGE_VAL;
    }

    // The likeliest run of several words.
    double asSeveralWords(const SpelledWord& word, int from, int to) const {
        double best = -HUGE_VAL;
        for (int split = from + 1; split < to; ++split)
            best = std::max(best, asOneWord(word, from, split) + atBest(word, split, to));
        return best;
    }

    double atBest(const SpelledWord& word, int from, int to) const {
        return std::max(asOneWord(word, from, to), asSeveralWords(word, from, to));
    }

private:
    static std::uint64_t keyOf(const SpelledWord& word, int from, int to) {
        std::uint64_t key = 0;
        for (int i = from; i < to; ++i)
            key = key << 16 | (word.codes[i] + 1u);
        return key;
    }

    std::unordered_map<std::uint64_t, double> bestCounts_;
    double total_ = 0;
};

std::uint8_t weightOf(double logRatio) {
    const long weight = std::lround(weightOfRatioOne + weightPerLog * logRatio);
    return static_cast<std::uint8_t>(std::clamp(weight, 1L, maxWeight));
}

// Of AB and BC the search takes AB when P(AB) P(C) > P(A) P(BC), that is when P(AB) / P(A) exceeds
// P(BC) / P(C). So each weight sets the word against what is left of it when it loses that end.
Weights weightsOf(const TypedWord& typed, const Model& model) {
    const int length = typed.word.length;
    const double own = model.logOf(typed.count);
    return {.baseWeight = weightOf(own - model.atBest(typed.word, 1, length)),
            .lengthWeight = weightOf(own - model.atBest(typed.word, 0, length - 1))};
}

// Once some word takes a run of keys, its rarer homophones cost nothing and are there to be chosen.
bool earnsItsPlace(const TypedWord& typed, const Model& model) {
    const double best = model.asOneWord(typed.word, 0, typed.word.length);
    const bool isBest = model.logOf(typed.count) >= best;
    const double lead = best < model.logOf(sureCount) ? leadOfRareWord : -graceOfCommonWord;
    return typed.count >= (isBest ? minCount : minHomophoneCount) &&
           best >= model.asSeveralWords(typed.word, 0, typed.word.length) + lead;
}

} // namespace

std::vector<MainWord> chooseWords(std::vector<TypedWord> typed) {
    std::ranges::stable_sort(typed, std::greater(), &TypedWord::count);
    const Model model(typed);
    std::vector<MainWord> chosen;
    std::array<std::size_t, maxWordLength + 1> taken{};
    for (const TypedWord& each : typed) {
        std::size_t& ofItsLength = taken[each.word.length];
        if (each.word.length > 1 && ofItsLength < MainVocabulary::maxWordsOfOneLength &&
            earnsItsPlace(each, model)) {
            chosen.push_back({each.word, weightsOf(each, model), {}});
            ++ofItsLength;
        }
    }
    return chosen;
}

double countOutsideWords(double alone, double insideWords) {
    return alone + shareOfUnlistedWords * insideWords;
}

bool isLearnedAlone(double count, double countOfDefault) {
    return countOfDefault < std::max(countOfFirmDefault, leadOfFirmDefault * count);
}

bool goesBesideAnything(double count, double countOfAllWords) {
    return count >= shareOfCharacterBesideAnything * countOfAllWords;
}

namespace {

Readings addSpecialReading(TableSource& source, SpecialClass role) {
    const Readings readings{static_cast<std::uint32_t>(source.ruleArea.size()), 1};
    ByteWriter out;
    out.bytes(source.ruleArea);
    candidateInfo{.semantic = source.grammar.special(role)}.write(out);
    source.ruleArea = out.take();
    return readings;
}

} // namespace

Readings addLearnAloneReading(TableSource& source) {
    return addSpecialReading(source, SpecialClass::learnInclude);
}

Readings addBesideAnythingReading(TableSource& source) {
    return addSpecialReading(source, SpecialClass::besideAnything);
}

std::string summaryOf(std::span<const MainWord> words) {
    std::string summary = "words by length:";
    for (int length = 1; length <= maxWordLength; ++length) {
        const auto count =
            std::ranges::count(words, length, [](const MainWord& entry) { return entry.word.length; });
        summary += ' ' + std::to_string(count);
        if (count == MainVocabulary::maxWordsOfOneLength)
            summary += " (full: rarer ones are left out)";
    }
    return summary;
}

} // namespace kavel::data
