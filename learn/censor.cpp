// The last wrong character is corrected first.
#include "learn/censor.h"

#include <ctime>

namespace kavel::learn {
namespace {

const Segment* lastDifference(const Sentence& sentence, std::string_view converted) {
    const Segment* last = nullptr;
    for (const Segment& segment : sentence.segments) {
        const auto [start, end] = segment.place;
        if (segment.isChinese() && end <= converted.size() &&
            Big5Char::at(converted, start) != Big5Char::at(sentence.text, start))
            last = &segment;
    }
    return last;
}

Extent wordAround(const Conversion& conversion, Extent character) {
    Extent word;
    for (const std::size_t length : conversion.wordLengths) {
        word = {word.end, word.end + length * charLength(conversion.text, word.end)};
        if (word.covers(character.start))
            return word;
    }
    return character;
}

} // namespace

kavelCensor::kavelCensor(LearningLine& line, CorrectionOdds odds)
    : line_(line), odds_(odds), random_(static_cast<unsigned>(std::time(nullptr))) {}

Corrections kavelCensor::testAndModify(const Sentence& sentence, const TextEvidence& evidence) {
    Corrections made{.result = input(sentence)};
    // A character needs at most a break and a confirmation, so there is a round for each byte.
    std::size_t roundsLeft = sentence.text.size();
    for (std::optional<Conversion> previous; made.result == status::ok;) {
        Conversion conversion = line_.convert();
        if (conversion.text == sentence.text)
            break;
        const bool isStuck = conversion == previous || roundsLeft-- == 0;
        made.result = isStuck ? status::refused : correct(sentence, evidence, conversion, made);
        previous = std::move(conversion);
    }
    return made;
}

short kavelCensor::input(const Sentence& sentence) {
    short result = line_.clearBuffer();
    const std::size_t room = line_.reserve(sentence.text.size());
    for (const Segment& segment : sentence.segments) {
        if (result != status::ok || segment.place.end > room)
            break;
        result = type(sentence, segment);
    }
    return result;
}

short kavelCensor::type(const Sentence& sentence, const Segment& segment) {
    if (!segment.isChinese())
        return line_.insertAscii(sentence.text[segment.place.start]);
    if (segment.reading && line_.insertSyllable(segment.reading))
        return status::ok;
    return line_.insertBig5(Big5Char::at(sentence.text, segment.place.start));
}

short kavelCensor::correct(const Sentence& sentence, const TextEvidence& evidence,
                           const Conversion& conversion, Corrections& made) {
    const Segment* wrong = lastDifference(sentence, conversion.text);
    if (!wrong)
        return status::refused;

    const Extent ours = wrong->word;
    const Extent theirs = wordAround(conversion, wrong->place);
    if ((theirs.start < ours.start || ours.end < theirs.end) && draw(odds_.joinPercentage)) {
        ++made.breaks;
        return line_.toggleBreakAt(theirs.start < ours.start ? ours.start : ours.end);
    }

    if (const std::optional<Extent> run =
            wrong->standsAlone() ? evidence.favouredRunWord(sentence, *wrong) : std::nullopt) {
        ++made.learned;
        ++made.words;
        return line_.confirmAt(run->start, sentence.textOf(*run));
    }
    if (evidence.favours(sentence, ours)) {
        ++made.learned;
        ++(wrong->standsAlone() ? made.characters : made.words);
        return line_.confirmAt(ours.start, sentence.textOf(ours));
    }
    const bool wholeWord = !wrong->standsAlone() && draw(odds_.wordPercentage);
    ++(wholeWord ? made.words : made.characters);
    const Extent fixed = wholeWord ? ours : wrong->place;
    return line_.fixAt(fixed.start, sentence.textOf(fixed));
}

bool kavelCensor::draw(unsigned percentage) {
    return random_() % 100 < percentage;
}

} // namespace kavel::learn
