// Collecting and applying the actions of a sub-rule.
#include "speech/analysis/rule_actions.h"

#include <algorithm>

namespace kavel::speech {
namespace {

// Of a word that a pair enters.
constexpr std::uint8_t enteredCharacterWeight = 6;
constexpr std::uint8_t enteredWordWeight = 8;

bool overlap(const wordEntry& a, const wordEntry& b) {
    return a.start < b.start + b.length && b.start < a.start + a.length;
}

} // namespace

bool RuleActions::offer(const RuleAction& action) {
    const auto refuses = [&](const RuleAction& earlier) {
        return earlier.isPair() && (overlap(*action.word, *earlier.word) || contradicts(action, earlier) ||
                                    contradicts(earlier, action));
    };
    if (action.isPair() && std::ranges::any_of(actions_, refuses))
        return false;
    actions_.push_back(action);
    return true;
}

bool RuleActions::contradicts(const RuleAction& longer, const RuleAction& shorter) const {
    const std::size_t offset = longer.marks.find(shorter.marks);
    if (offset == std::string_view::npos)
        return false;
    const std::span<const s2pToken> tokens = lattice_.tokens;
    return !std::ranges::equal(tokens.subspan(longer.word->start + offset, shorter.marks.size()),
                               tokens.subspan(shorter.word->start, shorter.marks.size()), {},
                               &s2pToken::character, &s2pToken::character);
}

int RuleActions::apply() {
    int score = 0;
    std::vector<RuleAction> pairs;
    for (const RuleAction& action : actions_) {
        if (action.isPair()) {
            pairs.push_back(action);
            if (action.value == patternUnit::fullWeight)
                score = action.value;
        } else if (action.sense) {
            action.sense->score += action.value;
        } else if (action.word) {
            action.word->bonus += action.value;
            score = action.value;
        }
    }
    enterPairs(std::move(pairs));
    return score;
}

// The longest pair keeps its reading and lends it to those whose marks it contains.
void RuleActions::enterPairs(std::vector<RuleAction> pairs) {
    std::ranges::stable_sort(
        pairs, {}, [](const RuleAction& pair) { return std::pair(pair.marks.size(), pair.semanticClass); });
    while (!pairs.empty()) {
        const RuleAction longest = pairs.back();
        pairs.pop_back();
        const wordEntry* lender = enterPair(longest, std::nullopt);
        for (auto pair = pairs.begin(); lender && pair != pairs.end();) {
            const std::size_t offset = longest.marks.find(pair->marks);
            if (offset == std::string_view::npos) {
                ++pair;
                continue;
            }
            WordCodes codes{};
            std::copy_n(lender->codes.begin() + offset, pair->marks.size(), codes.begin());
            enterPair(*pair, codes);
            pair = pairs.erase(pair);
        }
    }
}

// Rewards the word that has these codes, or enters one. Without codes any word of the length serves.
wordEntry* RuleActions::enterPair(const RuleAction& pair, const std::optional<WordCodes>& codes) {
    const wordEntry& tested = *pair.word;
    std::vector<wordEntry*>& chain = lattice_.tokens[tested.start].words;
    const auto from = std::ranges::find(chain, pair.word);
    const auto taker = std::find_if(from, chain.end(), [&](const wordEntry* word) {
        return word->alive && word->length == tested.length && (!codes || word->codes == *codes);
    });

    if (taker != chain.end()) {
        wordEntry& word = **taker;
        const auto sense = std::ranges::find_if(word.senses, [&](const senseRecord& candidate) {
            return pair.semanticClass != 0 &&
                   lattice_.tables.classes.branchTo(pair.semanticClass, candidate.semanticClass);
        });
        (sense != word.senses.end() ? sense->score : word.bonus) += pair.value;
        return &word;
    }
    if (!codes)
        return nullptr;

    wordEntry& word = lattice_.words.emplace_back(wordEntry{tested.start, tested.length, *codes});
    word.leftWeight = word.length == 1 ? 0 : enteredWordWeight;
    word.rightWeight = word.length == 1 ? enteredCharacterWeight : enteredWordWeight;
    word.bonus = static_cast<std::uint8_t>(pair.value);
    chain.insert(from + 1, &word);
    return &word;
}

} // namespace kavel::speech
