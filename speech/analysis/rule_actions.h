// What a sub-rule will do to the words that it found, should all of its conditions hold.
#pragma once

#include "speech/analysis/lattice.h"

namespace kavel::speech {

struct RuleAction {
    int value = 0;
    wordEntry* word = nullptr;    // gets the value as a bonus, unless there is a sense
    senseRecord* sense = nullptr; // gets it as a score

    // A reading pair has a mark for each character of the word. Where the marks of two pairs agree,
    // so do their characters, and these are to be read alike: 長 after 長大 in 長不長大.
    std::string_view marks{};
    std::uint8_t semanticClass = 0;

    bool isPair() const { return !marks.empty(); }
};

class RuleActions {
public:
    explicit RuleActions(Lattice& lattice) : lattice_(lattice) {}

    // A pair is refused when it overlaps or contradicts an earlier one.
    bool offer(const RuleAction& action);

    std::size_t count() const { return actions_.size(); }
    void withdrawTo(std::size_t count) { actions_.resize(count); }

    // Returns what they add to the score of the judged sense.
    int apply();

private:
    bool contradicts(const RuleAction& longer, const RuleAction& shorter) const;
    void enterPairs(std::vector<RuleAction> pairs);
    wordEntry* enterPair(const RuleAction& pair, const std::optional<WordCodes>& codes);

    Lattice& lattice_;
    std::vector<RuleAction> actions_;
};

} // namespace kavel::speech
