// The words and phrases that may cover a stretch of the line, and the scores that rules give them.
#pragma once

#include "engine/core/rules/cluster.h"
#include "engine/core/tables/word.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kavel::engine {

// The units from `start` up to, and without, `end`.
struct Stretch {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool contains(Stretch other) const { return start <= other.start && other.end <= end; }
    bool overlaps(Stretch other) const { return start < other.end && other.start < end; }
    bool operator==(const Stretch&) const = default;
};

// What a run of rules says about the word or phrase that it judged.
struct RuleResult {
    int score = 0;
    bool contextFree = false; // a rule matched that asks nothing of the neighbours
    bool leftContext = false; // a rule matched that looks to the left
    bool veto = false;
};

// What rules have given so far. The points wrap round, and rule tables are tuned to that.
struct RuleScore {
    std::uint8_t points = 0;
    bool contextFree = false;
    bool leftContext = false;

    void add(int more) { points = static_cast<std::uint8_t>(points + more); }
    void add(const RuleResult& result);
    int execScore() const { return perPoint * points + (leftContext ? 1 : 0) - (contextFree ? 2 : 0); }

    static constexpr int perPoint = 3;
};

// One reading of a word or phrase.
struct ruleInfo {
    std::uint8_t semantic = 0;
    const candidateInfo* rules = nullptr; // those of a dictionary word; the rule book owns them
    bool valid = true;
    RuleScore score{};
};

// What words and phrases have in common.
struct spNode {
    bool valid = true;
    RuleScore score;
    std::vector<ruleInfo> records;

    // The first of the valid readings with the highest score; null when there is none.
    const ruleInfo* bestRecord() const;
    // The score of the node and of its best reading.
    int execScore() const;
    // A node whose readings have all been ruled out goes with them. False unless it is still valid.
    bool confirmValid();
    void resetScores();
};

struct vocaInfo : spNode, vocaIndexInfo {
    bool partlyFixed = false; // the user has fixed one of its characters
    // What the conversion as it stands has voted for a learned word: +1 while it wins, -1 while it loses.
    std::int8_t standing = 0;

    int length() const { return word.length; }
};

struct phraseInfo : spNode {
    std::uint8_t phraseNode = 0;
    int strength = 0;
    std::vector<int> boundaries; // of its parts, counted from its start: rising, and the first is 0

    int length() const { return boundaries.back(); }
    int partCount() const { return static_cast<int>(boundaries.size()) - 1; }
    Stretch part(int start, int index) const {
        return {start + boundaries[index], start + boundaries[index + 1]};
    }
    // With the phrase at `start`, whether the stretch lies inside one of its parts.
    bool hasPartAround(int start, Stretch stretch) const;

    int execScore() const { return spNode::execScore() + RuleScore::perPoint * strength; }
    // Its parts in brackets, two columns to a unit.
    std::string getMarkLine() const;
};

// "[--]" for two units.
std::string bracketMark(int units);

} // namespace kavel::engine
