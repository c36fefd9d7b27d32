#include "support/analysis/overlap.h"

#include <utility>

namespace kavel {
namespace {

using Words = std::span<const competingVoc>;
using Word = const competingVoc*;

// By this much a word between two others must beat each of them.
constexpr int margin = 3;

int candWeight(const competingVoc& word) {
    return 4 * word.rightScore + word.length;
}

int leftWeight(const competingVoc& word) {
    return 4 * word.leftScore + word.length;
}

int wholeWeight(const competingVoc& word) {
    return word.leftScore + word.rightScore + 4 * word.length;
}

// Takes the leading words of one start and length off the list.
Words takeSpan(Words& words) {
    std::size_t count = 0;
    while (count < words.size() && words[count].start == words[0].start &&
           words[count].length == words[0].length)
        ++count;
    const Words span = words.first(count);
    words = words.subspan(count);
    return span;
}

// The first word with the largest key, whatever its sign.
Word argMaxBy(Words span, int (*key)(const competingVoc&)) {
    Word best = &span[0];
    int bestKey = key(span[0]);
    for (const competingVoc& word : span) {
        if (key(word) > bestKey) {
            best = &word;
            bestKey = key(word);
        }
    }
    return best;
}

Word pickOfTwo(Word first, Word second) {
    if (first->start == second->start)
        return second->length > first->length ? second : first;
    const bool shareOneUnit = first->last() == second->start && first->end() != second->end();
    return shareOneUnit && second->rightScore > first->leftScore ? second : first;
}

// The third word starts before the first has ended.
Word pickOfThreeCrowded(Word first, Word second, Word third) {
    if (first->last() != second->start || first->last() != third->start) {
        if (third->start == first->start)
            return third->length > second->length ? third : second;
        return first->start == second->start ? second : first;
    }
    if (third->length > second->length)
        return third;
    Word best = candWeight(*first) < candWeight(*second) ? second : first;
    if (candWeight(*best) < candWeight(*third))
        best = third;
    return best != first && third->length < second->length ? second : best;
}

// The first and the third word can both stand, so the one between them has to be clearly better.
Word pickOfThreeInRow(Word first, Word second, Word third) {
    bool contested = false;
    bool lost = false;
    const auto contest = [&](int score, int rival) {
        contested = true;
        lost |= score < rival + margin;
    };
    if (first->start == second->start)
        contest(second->rightScore, first->rightScore);
    else if (first->last() == second->start)
        contest(second->rightScore, first->leftScore);
    if (third->start == second->last())
        contest(second->leftScore, third->rightScore);
    else if (third->end() == second->end())
        contest(second->leftScore, third->leftScore);
    return contested && !lost ? second : first;
}

Word pickWinner(Words words) {
    const Words firstSpan = takeSpan(words);
    if (words.empty())
        return argMaxBy(firstSpan, wholeWeight);

    Word first = argMaxBy(firstSpan, leftWeight);
    Word second = argMaxBy(takeSpan(words), candWeight);
    if (words.empty())
        return pickOfTwo(first, second);

    const Word third = argMaxBy(takeSpan(words), candWeight);
    if (first->start == second->start && second->length < first->length)
        std::swap(first, second);
    return third->start < first->end() ? pickOfThreeCrowded(first, second, third)
                                       : pickOfThreeInRow(first, second, third);
}

} // namespace

std::size_t pickOverlapWinner(std::span<const competingVoc> words) {
    return static_cast<std::size_t>(pickWinner(words) - words.data());
}

} // namespace kavel
