#include "engine/core/analysis/super_base.h"

#include "engine/include/records.h"

namespace kavel::engine {

int superBase::customize(const std::string& baseName) {
    const int flags = user_.loadCustomBase(baseName);
    return flags | (learned_.loadHeuristic() ? customized::learningRead : 0);
}

Candidates superBase::getChrIndices(Alternatives unit, std::uint16_t sources) const {
    Candidates found;
    if (sources & lineFlags::mainWords)
        tables().getMainChars(unit, found);
    if (sources & lineFlags::userWords) {
        for (std::size_t i = 0; i < found.size();) {
            if (isSuppressed(found[i].word)) {
                found[i] = found.back();
                found.pop_back();
            } else {
                ++i;
            }
        }
    }
    addOwnWords({&unit, 1}, sources, found);
    if (found.empty())
        found.push_back(standIn(unit));
    return found;
}

Candidates superBase::getVocIndices(std::span<const Alternatives> units, std::uint16_t sources) const {
    Candidates found;
    if (sources & lineFlags::mainWords)
        tables().getMainVocs(units, found);
    for (vocaIndexInfo& candidate : found) {
        if ((sources & lineFlags::userWords) && isSuppressed(candidate.word)) {
            candidate.wordClass = WordClass::suppressed;
            candidate.readings = {};
        }
    }
    addOwnWords(units, sources, found);
    return found;
}

int superBase::exist(const SpelledWord& word) const {
    return (tables().existMainVoc(word) ? known::inMainBase : 0) |
           (user_.existCustVoc(word, WordType::added) ? known::asUserWord : 0) |
           (isSuppressed(word) ? known::asSuppressed : 0) |
           (learned_.existHeurVoc(word) ? known::asLearned : 0);
}

bool superBase::isSuppressed(const SpelledWord& word) const {
    return user_.existCustVoc(word, WordType::suppressed);
}

void superBase::addOwnWords(std::span<const Alternatives> units, std::uint16_t sources,
                            Candidates& out) const {
    if (sources & lineFlags::userWords)
        user_.getCustVocs(units, out);
    if (sources & lineFlags::learning)
        learned_.getHeurVocs(units, out);
}

// The first character of the unit's codes that is not suppressed; the last one when all are.
vocaIndexInfo superBase::standIn(Alternatives unit) const {
    vocaIndexInfo candidate;
    candidate.word.append(unit[0], {});
    candidate.weights.baseWeight = static_cast<std::uint8_t>(codes().radix());
    for (std::size_t alternative = 0; alternative < unit.size(); ++alternative) {
        for (int i = 0; const Big5Char character = codes().characterOf(unit[alternative], i); ++i) {
            candidate.word.codes[0] = unit[alternative];
            candidate.word.chars[0] = character;
            candidate.alternatives[0] = static_cast<std::uint8_t>(alternative);
            if (!isSuppressed(candidate.word))
                return candidate;
        }
    }
    return candidate;
}

} // namespace kavel::engine
