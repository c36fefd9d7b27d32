// Words of four are found first, then those of two and three among the rest, then single characters.
#include "learn/sentence.h"

#include <algorithm>

namespace kavel::learn {
namespace {

constexpr std::size_t maxCandidates = 128;

// A word that the lexicon has, counted in segments.
struct Candidate {
    std::size_t first;
    std::size_t length;
    v2pLexicon::Readings readings;
};

// The bytes of the first character; 0 for what ends a sentence.
std::size_t widthOfFirst(std::string_view text) {
    const Big5Char character = Big5Char::at(text);
    if (character.lead > INT8_MAX)
        return isLeadByte(text[0]) && character.hasValidTrail() ? 2 : 0;
    return text[0] == '\0' || text[0] == '\r' || text[0] == '\n' ? 0 : 1;
}

Sentence takeCharacters(std::string_view& text) {
    Sentence sentence;
    while (!text.empty() && sentence.text.size() < Sentence::maxLength) {
        const std::size_t width = widthOfFirst(text);
        if (width == 0) {
            text.remove_prefix(1);
            break;
        }
        sentence.segments.push_back({{sentence.text.size(), sentence.text.size() + width}});
        sentence.text += text[0] == '\t' ? " " : text.substr(0, width);
        text.remove_prefix(width);
    }
    return sentence;
}

// Of the chains of candidates that do not overlap, the one that covers the most characters; among equals,
// the one that takes the earlier candidates. They are in order of their start.
std::vector<Candidate> chooseWinnerGroup(const std::vector<Candidate>& candidates) {
    const auto nextAfter = [&](std::size_t i) -> std::size_t {
        const std::size_t end = candidates[i].first + candidates[i].length;
        return std::ranges::lower_bound(candidates, end, {}, &Candidate::first) - candidates.begin();
    };
    std::vector<std::size_t> bestFrom(candidates.size() + 1);
    const auto bestWith = [&](std::size_t i) { return candidates[i].length + bestFrom[nextAfter(i)]; };
    for (std::size_t i = candidates.size(); i-- > 0;)
        bestFrom[i] = std::max(bestWith(i), bestFrom[i + 1]);

    std::vector<Candidate> winners;
    for (std::size_t i = 0; i < candidates.size();) {
        const bool wins = bestWith(i) == bestFrom[i];
        if (wins)
            winners.push_back(candidates[i]);
        i = wins ? nextAfter(i) : i + 1;
    }
    return winners;
}

Extent extentOf(std::span<const Segment> word) {
    return {word.front().place.start, word.back().place.end};
}

// People type 一 as it is listed, and 不 as it is spoken.
void settleTones(Sentence& sentence) {
    std::vector<Segment>& segments = sentence.segments;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Pcode14& reading = segments[i].reading;
        if (!segments[i].standsAlone() || !reading)
            continue;
        const std::string_view character = sentence.textOf(segments[i].place);
        const bool beforeFourth = i + 1 < segments.size() && segments[i + 1].reading.tone() == Tone::fourth;
        if (character == "一")
            reading = reading.withTone(Tone::first);
        else if (character == "不")
            reading = reading.withTone(beforeFourth ? Tone::second : Tone::fourth);
    }
}

} // namespace

Sentence s2pConverter::createSentence(std::string_view& text) const {
    Sentence sentence = takeCharacters(text);
    findPcodesOfLength(sentence, v2pLexicon::longestWord, v2pLexicon::longestWord);
    findPcodesOfLength(sentence, v2pLexicon::shortestWord, v2pLexicon::longestWord - 1);
    findPcodesOfChar(sentence);
    return sentence;
}

void s2pConverter::findPcodesOfLength(Sentence& sentence, std::size_t shortest, std::size_t longest) const {
    const std::span segments(sentence.segments);
    std::vector<Candidate> candidates;
    for (std::size_t first = 0; first < segments.size(); ++first) {
        for (std::size_t length = shortest; length <= std::min(longest, segments.size() - first); ++length) {
            const std::span word = segments.subspan(first, length);
            if (candidates.size() == maxCandidates || !std::ranges::all_of(word, &Segment::standsAlone))
                break;
            if (const auto readings = lexicon_.getPcode(sentence.textOf(extentOf(word))))
                candidates.push_back({first, length, *readings});
        }
    }

    for (const Candidate& winner : chooseWinnerGroup(candidates)) {
        const std::span word = segments.subspan(winner.first, winner.length);
        for (std::size_t i = 0; i < word.size(); ++i) {
            word[i].word = extentOf(word);
            word[i].reading = winner.readings[i];
        }
    }
}

void s2pConverter::findPcodesOfChar(Sentence& sentence) const {
    for (Segment& segment : sentence.segments) {
        if (segment.standsAlone())
            segment.reading = lexicon_.getPcode(Big5Char::at(sentence.text, segment.place.start));
    }
    settleTones(sentence);
}

} // namespace kavel::learn
