// Everything that the lines of an engine know: the tables, the user's words and what has been learned.
#pragma once

#include "engine/core/learning/heuristic_base.h"
#include "engine/core/rules/rule_book.h"

namespace kavel::engine {

class superBase {
public:
    // It remembers what it has read in the tables, so loading them again calls for a new one.
    explicit superBase(customBase& user) : user_(user), learned_(user), rules_(user.tables()) {}
    superBase(const superBase&) = delete;
    superBase& operator=(const superBase&) = delete;

    const dataBase& tables() const { return user_.tables(); }
    const ph2b5Center& codes() const { return tables().codes(); }
    const gnRuleManager& grammar() const { return tables().grammar(); }
    heuristicBase& learned() { return learned_; }
    const heuristicBase& learned() const { return learned_; }
    RuleBook& rules() { return rules_; }

    // Loads the user's words and the learned ones from the files of this name. The `customized` bits.
    int customize(const std::string& baseName);

    // The main words, the user's and the learned ones, in this order, as far as the lineFlags in
    // `sources` ask for them. A suppressed character is left out, and a unit for which nothing is
    // left gets a stand-in.
    Candidates getChrIndices(Alternatives unit, std::uint16_t sources) const;
    // The same for a run of two to four units. A suppressed word stays, marked as such.
    Candidates getVocIndices(std::span<const Alternatives> units, std::uint16_t sources) const;

    // The `known` bits.
    int exist(const SpelledWord& word) const;

private:
    bool isSuppressed(const SpelledWord& word) const;
    void addOwnWords(std::span<const Alternatives> units, std::uint16_t sources, Candidates& out) const;
    vocaIndexInfo standIn(Alternatives unit) const;

    customBase& user_;
    heuristicBase learned_;
    RuleBook rules_;
};

} // namespace kavel::engine
