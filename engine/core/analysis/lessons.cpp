#include "engine/core/analysis/lessons.h"

namespace kavel::engine {
namespace {

constexpr std::size_t maxLessons = 14;
// Of the words that Doubt::shortWords doubts, in characters.
constexpr int longestShortWord = 2;

bool isInSentence(const Lattice& lattice, int unit) {
    return lattice.isCharacter(unit) && !lattice.isBreak(unit);
}

const LessonRules& rulesOf(const Lattice& lattice) {
    return lattice.base().tables().lessonRules();
}

// Where the unbroken row of characters before the unit starts.
int learnLB(const Lattice& lattice, int unit) {
    const bool overSymbols = rulesOf(lattice).learnsAcrossSymbols;
    while (isInSentence(lattice, unit - 1) && (overSymbols || !lattice.isSymbol(unit - 1)))
        --unit;
    return unit;
}

// Where the unbroken row of characters from the unit ends.
int learnRB(const Lattice& lattice, int unit) {
    const bool overSymbols = rulesOf(lattice).learnsAcrossSymbols;
    while (isInSentence(lattice, unit) && (overSymbols || !lattice.isSymbol(unit)))
        ++unit;
    return unit;
}

// The word or name that starts at the unit.
Stretch wordAt(const Lattice& lattice, int unit) {
    return {unit, unit + lattice.unit(unit).maxPosLength()};
}

// An edit may have cut into a word that has not been analysed again; nothing is learned from that.
std::optional<learnRecord> setLearnRecord(const Lattice& lattice, Stretch stretch, int vote) {
    if (stretch.length() > maxWordLength)
        return std::nullopt;
    learnRecord record{.vote = static_cast<std::int8_t>(vote)};
    for (int unit = stretch.start; unit < stretch.end; ++unit) {
        if (!isInSentence(lattice, unit))
            return std::nullopt;
        record.word.append(lattice.unit(unit).chosenCode(), lattice.unit(unit).character);
    }
    return record;
}

bool hasReading(const Lattice& lattice, int unit, SpecialClass role) {
    const auto isOfRole = [&](const ruleInfo& record) { return record.semantic == lattice.special(role); };
    return std::ranges::any_of(lattice.words(unit), [&](const vocaInfo& word) {
        return word.length() == 1 && word.word.chars[0] == lattice.unit(unit).character &&
               std::ranges::any_of(word.records, isOfRole);
    });
}

// Four characters are one word only when they are one already, or a word of three and a character, or
// two words of two. A name does not count as a word here.
bool mayBeLongWord(const Lattice& lattice, Stretch first, Stretch last) {
    const auto isWordOf = [&](Stretch word, int length) {
        return word.length() == length && lattice.unit(word.start).mark[1] == '-';
    };
    return first == last || isWordOf(first, 3) || isWordOf(last, 3) ||
           (isWordOf(first, 2) && isWordOf(last, 2));
}

// A character that goes beside anything says nothing of where a correction belongs. A stretch that holds
// only such characters beside the words that the correction touched is learned only once those words
// are on the list from an earlier correction, as a short word waits for its second vote: else one
// correction would take their sound wherever such a character stands beside it.
bool waitsForItsWords(const Lattice& lattice, Stretch joined, int position, int length) {
    std::optional<Stretch> touched;
    for (int start = joined.start; start < joined.end;) {
        const Stretch word = wordAt(lattice, start);
        if (word.end > position && word.start < position + length) {
            touched = Stretch{touched ? touched->start : word.start, word.end};
        } else if (word.length() > 1 || !hasReading(lattice, start, SpecialClass::besideAnything)) {
            return false;
        }
        start = word.end;
    }
    if (!touched || *touched == joined)
        return false;
    const std::optional<learnRecord> words = setLearnRecord(lattice, *touched, 0);
    return !words || !lattice.base().learned().isListed(words->word);
}

} // namespace

std::vector<learnRecord> lessonsAround(const Lattice& lattice, int position, int length, int vote,
                                       std::span<const Stretch> cutWords) {
    // Some characters are worth learning on their own, and some seldom join their neighbours.
    const bool isOneCharacter = length == 1 && lattice.isCharacter(position);
    const bool learnsAlone = isOneCharacter && hasReading(lattice, position, SpecialClass::learnInclude);
    const bool joinsSeldom = isOneCharacter && hasReading(lattice, position, SpecialClass::learnExclude);
    // A word break is about how words join, and each engine learns one side of that from it.
    const LessonRules& rules = rulesOf(lattice);
    const bool learnsWordsAlone = length > 0 || !rules.breakTeachesJoinedWords;
    const bool learnsJoinedWords = length > 0 || rules.breakTeachesJoinedWords;
    const auto isDoubtful = [&](Stretch first, Stretch last) {
        const int joined = last.end - first.start;
        if (rules.doubt == LessonRules::Doubt::shortWords)
            return joined <= longestShortWord && !joinsSeldom;
        return (joined == 3 && first != last) || (joined > 1 && joinsSeldom);
    };

    // What was confirmed as one word is learned whole or with its neighbours, never a piece of it that
    // leaves the rest out: such a piece would come out wherever its sound is typed.
    const Stretch confirmed{position, position + length};
    // But a correction that changed a shown word only in part rejected that word, and what holds the
    // whole of it with the neighbour that the user kept there is the user's own choice in its place.
    const auto holdsRejected = [&](Stretch joined) {
        return std::ranges::any_of(
            cutWords, [&](Stretch word) { return joined.contains(word) && !confirmed.contains(word); });
    };
    const auto cutsConfirmed = [&](Stretch joined) {
        return vote > 0 && joined.overlaps(confirmed) && !joined.contains(confirmed) &&
               !holdsRejected(joined);
    };
    // The user's choice is evidence against a word that it cut into where it stood, and so for what now
    // stands over the whole of that word, not for what merely cuts into it.
    const auto cutsIntoRejected = [&](Stretch joined) {
        return std::ranges::any_of(cutWords, [&](Stretch word) {
            return joined.overlaps(word) && !joined.contains(word) && !word.contains(joined);
        });
    };
    // A choice is sure only of the place where it was made. What tells that place from others is the
    // whole run of characters around it, as far as a record reaches: those runs count at once, and what
    // reaches less far than they do (a word beside a common verb, or beside 的) says no more of the place
    // than the bare word, and waits for the choice to be made again elsewhere. Runs that start where a
    // word starts, and cut into no word that the user rejected, stand for the others when there are any:
    // they hold as much of the place, a run that starts inside a word would also come back where only
    // the end of that word comes again, and fewer records leave room for more corrections.
    std::vector<Stretch> windows;
    // A run cuts into a word that the choice changed only where it could have held that word and the
    // choice together: where the two reach further than a run does (加長型 over 家常 and the 行 of
    // 行李車), every run of the choice cuts into that word, and one that holds the choice whole is the
    // user's own in that place.
    int runSize = 0;
    const auto runCutsIntoRejected = [&](Stretch run) {
        return std::ranges::any_of(cutWords, [&](Stretch word) {
            const Stretch both{std::min(word.start, confirmed.start), std::max(word.end, confirmed.end)};
            return both.length() <= runSize && run.overlaps(word) && !run.contains(word) &&
                   !word.contains(run);
        });
    };
    if (rules.learnsItsSentence && vote > 0 && length > 0) {
        const Stretch sentence{learnLB(lattice, position), learnRB(lattice, position)};
        const int size = std::min(maxWordLength, sentence.length());
        if (size > longestShortWord && size >= length && sentence.contains(confirmed)) {
            std::vector<int> wordStarts;
            for (int start = sentence.start; start < sentence.end; start = wordAt(lattice, start).end)
                wordStarts.push_back(start);
            runSize = size;
            std::vector<Stretch> aligned;
            for (int start = std::max(sentence.start, confirmed.end - size);
                 start <= std::min(confirmed.start, sentence.end - size); ++start) {
                windows.push_back({start, start + size});
                if (std::ranges::find(wordStarts, start) != wordStarts.end() &&
                    !runCutsIntoRejected({start, start + size}))
                    aligned.push_back({start, start + size});
            }
            if (!aligned.empty())
                windows = aligned;
        }
    }
    // But what holds a word that the user rejected there, and adds to it only what the choice brought
    // about (我加一 for 我家), is the user's own choice in the place of that word.
    const auto replacesRejected = [&](Stretch joined) {
        return std::ranges::any_of(cutWords, [&](Stretch word) {
            const Stretch both{std::min(word.start, confirmed.start), std::max(word.end, confirmed.end)};
            return joined.contains(word) && !confirmed.contains(word) && both.contains(joined);
        });
    };
    const auto reachesLess = [&](Stretch joined) {
        return !windows.empty() && joined.length() < windows.front().length() && !replacesRejected(joined);
    };

    std::vector<learnRecord> lessons;
    std::vector<Stretch> learned;
    // Four characters that are no word hold what the user chose with its neighbours only where nothing
    // shorter holds it with a neighbour and counts at once: 吃得很飽, where 很飽 waits as a homophone of
    // 很保 and 得 lies inside 吃得.
    const auto holdsWithNeighbour = [&](Stretch joined) {
        return vote > 0 && joined.contains(confirmed) && joined != confirmed;
    };
    std::vector<std::pair<Stretch, Stretch>> longContexts;
    bool heldAtOnce = false;
    const auto keep = [&](Stretch joined, bool weak) {
        if (std::ranges::find(learned, joined) != learned.end() || lessons.size() >= maxLessons)
            return;
        if (auto record = setLearnRecord(lattice, joined, vote)) {
            record->weak = weak;
            heldAtOnce |= !weak && holdsWithNeighbour(joined);
            lessons.push_back(*record);
            learned.push_back(joined);
        }
    };
    for (const Stretch window : windows)
        keep(window, runCutsIntoRejected(window));

    const auto consider = [&](Stretch first, Stretch last, bool asContext = false) {
        const Stretch joined{first.start, last.end};
        if (joined.end <= position || (joined.length() == 1 && !learnsAlone) || cutsConfirmed(joined) ||
            waitsForItsWords(lattice, joined, position, length))
            return;
        if (joined.length() == maxWordLength && !(vote > 0 && joined == confirmed) && !asContext &&
            !mayBeLongWord(lattice, first, last)) {
            if (holdsWithNeighbour(joined))
                longContexts.emplace_back(first, last);
            return;
        }
        // What stands over a rejected word and nothing more is only its homophone, with no neighbour
        // to tell that place from any other: it waits for a second vote as any short word does. Four
        // characters made of shorter words are doubted where three of them are.
        const auto holds = [&](Stretch word) { return joined.contains(word) && joined != word; };
        const bool doubtful =
            asContext ? rules.doubt != LessonRules::Doubt::shortWords : isDoubtful(first, last);
        keep(joined, (doubtful && !std::ranges::any_of(cutWords, holds)) || cutsIntoRejected(joined) ||
                         reachesLess(joined));
    };

    for (int start = learnLB(lattice, position); start < position + length && isInSentence(lattice, start);) {
        const Stretch first = wordAt(lattice, start);
        Stretch last = first;
        if (learnsWordsAlone)
            consider(first, last);
        while (learnsJoinedWords && last.end - start < maxWordLength && isInSentence(lattice, last.end)) {
            last = wordAt(lattice, last.end);
            consider(first, last);
        }
        start = first.end;
    }
    for (const auto& [first, last] : longContexts) {
        if (!heldAtOnce)
            consider(first, last, true);
    }
    // A correction replaces each learned word within what it replaces, also one that the line showed
    // inside a longer word (權力 in 的權力), which no stretch of whole words above is.
    for (int start = position; vote < 0 && start < position + length; ++start) {
        for (int end = start + shortestWordLength; end <= position + length; ++end) {
            const auto record = setLearnRecord(lattice, {start, end}, vote);
            const auto isRecord = [&](const learnRecord& lesson) { return lesson.word == record->word; };
            if (record && lessons.size() < maxLessons && lattice.base().learned().isListed(record->word) &&
                std::ranges::none_of(lessons, isRecord))
                lessons.push_back(*record);
        }
    }
    return lessons;
}

std::vector<learnRecord> lessonsBesideBreak(const Lattice& lattice, int position, int vote) {
    std::vector<learnRecord> lessons;
    const auto consider = [&](Stretch word) {
        if (const auto record = setLearnRecord(lattice, word, vote); record && word.length() > 1)
            lessons.push_back(*record);
    };
    for (int start = learnLB(lattice, position); start < position; start = wordAt(lattice, start).end) {
        if (wordAt(lattice, start).end == position)
            consider(wordAt(lattice, start));
    }
    if (lattice.isCharacter(position + 1))
        consider(wordAt(lattice, position + 1));
    return lessons;
}

std::vector<ShownLesson> learnedAroundReplaced(const Lattice& lattice, int position, int length) {
    // The replaced units, with the characters that a word of four could hold beside them.
    std::vector<int> row;
    for (int unit = position - 1; isInSentence(lattice, unit) || lattice.isWordBreak(unit); --unit) {
        if (lattice.isCharacter(unit))
            row.insert(row.begin(), unit);
        if (std::ssize(row) == maxWordLength - 1)
            break;
    }
    const int first = static_cast<int>(row.size());
    for (int unit = position; std::ssize(row) < first + length && isInSentence(lattice, unit); ++unit)
        row.push_back(unit);
    const int end = static_cast<int>(row.size());
    for (int unit = row.empty() ? position : row.back() + 1;
         std::ssize(row) < end + maxWordLength - 1 &&
         (isInSentence(lattice, unit) || lattice.isWordBreak(unit));
         ++unit) {
        if (lattice.isCharacter(unit))
            row.push_back(unit);
    }

    std::vector<ShownLesson> lessons;
    for (const learnRecord& learned : lattice.base().learned().offered()) {
        const int size = learned.word.length;
        for (int at = std::max(0, first - size + 1); at < end && at + size <= std::ssize(row); ++at) {
            const std::span<const int> units = std::span(row).subspan(at, size);
            if (at >= first && at + size <= end)
                continue;
            if (const auto shown = lessonOfUnits(lattice, units, learned.vote);
                shown && shown->word == learned.word) {
                lessons.push_back({{units.begin(), units.end()}, learned});
                break;
            }
        }
    }
    return lessons;
}

std::optional<learnRecord> lessonOfUnits(const Lattice& lattice, std::span<const int> units, int vote) {
    learnRecord record{.vote = static_cast<std::int8_t>(vote)};
    for (const int unit : units) {
        if (!isInSentence(lattice, unit) || record.word.length == maxWordLength)
            return std::nullopt;
        record.word.append(lattice.unit(unit).chosenCode(), lattice.unit(unit).character);
    }
    return record;
}

} // namespace kavel::engine
