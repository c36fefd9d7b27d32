// Choosing and weighing words by a model in which every word is drawn on its own.
#include "data/dictionary/word_choice.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#ifndef KNOB
#define KNOB(name, value) constexpr double name = value
#endif
namespace kavel::data {
namespace {

using namespace engine;

KNOB(shareOfUnlistedWords, 0.02);
KNOB(minCount, 20);
KNOB(minHomophoneCount, 200);
KNOB(lead2, 0.5);
KNOB(lead3, 0);
KNOB(lead4, 0);
KNOB(scale, 1.2);
KNOB(offset, 16);
KNOB(bonus3, 1);
KNOB(right, 0);
KNOB(part, 1);
KNOB(floorCount, 10);
KNOB(totalScale, 1);

// The words that the user has added or taught weigh more.
constexpr long maxWeight = 18;

class Model {
public:
    explicit Model(std::span<const TypedWord> typed) {
        for (const auto& [word, count] : typed) {
            double& best = bestCounts_[keyOf(word, 0, word.length)];
            best = std::max(best, count);
            total_ += count * totalScale;
        }
    }

    double logOf(double count) const { return std::log((count + floorCount) / total_); }

    // The likeliest single word for some of a word's keys.
    double asOneWord(const SpelledWord& word, int from, int to) const {
        const auto found = bestCounts_.find(keyOf(word, from, to));
        return found != bestCounts_.end() ? logOf(found->second) : to - from == 1 ? logOf(0) : -HUGE_VAL;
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
    return static_cast<std::uint8_t>(std::clamp(std::lround(offset + scale * logRatio), 1L, maxWeight));
}

Weights weightsOf(const TypedWord& typed, const Model& model) {
    const int length = typed.word.length;
    const double own = model.logOf(typed.count) + (length > 2 ? bonus3 : 0);
    const double mid = (1 - part) * -7;
    return {.baseWeight = weightOf(own + right - mid - part * model.atBest(typed.word, 1, length) - 2),
            .lengthWeight = weightOf(own - mid - part * model.atBest(typed.word, 0, length - 1) - 2)};
}

bool earnsItsPlace(const TypedWord& typed, const Model& model) {
    const int length = typed.word.length;
    const double best = model.asOneWord(typed.word, 0, length);
    const double lead = length == 2 ? lead2 : length == 3 ? lead3 : lead4;
    return best >= model.asSeveralWords(typed.word, 0, length) + lead &&
           typed.count >= (model.logOf(typed.count) < best ? minHomophoneCount : minCount);
}

} // namespace

std::vector<MainWord> chooseWords(std::vector<TypedWord> typed) {
    std::ranges::stable_sort(typed, std::greater(), &TypedWord::count);
    const Model model(typed);
    std::vector<MainWord> chosen;
    std::array<std::size_t, maxWordLength + 1> taken{};
    for (const TypedWord& each : typed) {
        std::size_t& ofItsLength = taken[each.word.length];
        if (each.word.length > 1 && ofItsLength < MainVocabulary::maxWordsOfOneLength && earnsItsPlace(each, model)) {
            chosen.push_back({each.word, weightsOf(each, model), {}});
            ++ofItsLength;
        }
    }
    return chosen;
}

double countOutsideWords(double alone, double insideWords) {
    return alone + shareOfUnlistedWords * insideWords;
}

std::string summaryOf(std::span<const MainWord> words) {
    std::string summary = "words by length:";
    for (int length = 1; length <= maxWordLength; ++length) {
        const auto count = std::ranges::count(words, length, [](const MainWord& entry) { return entry.word.length; });
        summary += ' ' + std::to_string(count);
        if (count == MainVocabulary::maxWordsOfOneLength)
            summary += " (full: rarer ones are left out)";
    }
    return summary;
}

} // namespace kavel::data
