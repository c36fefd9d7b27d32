#include "engine/core/analysis/node.h"

namespace kavel::engine {

void RuleScore::add(const RuleResult& result) {
    if (result.score == 0)
        return;
    add(result.score);
    contextFree |= result.contextFree;
    leftContext |= result.leftContext;
}

const ruleInfo* spNode::bestRecord() const {
    const ruleInfo* best = nullptr;
    for (const ruleInfo& record : records) {
        if (record.valid && (!best || record.score.execScore() > best->score.execScore()))
            best = &record;
    }
    return best;
}

int spNode::execScore() const {
    const ruleInfo* best = bestRecord();
    return score.execScore() + (best ? best->score.execScore() : 0);
}

bool spNode::confirmValid() {
    if (valid && !records.empty() && !bestRecord())
        valid = false;
    return valid;
}

void spNode::resetScores() {
    score = {};
    for (ruleInfo& record : records)
        record.score = {};
}

bool phraseInfo::hasPartAround(int start, Stretch stretch) const {
    for (int i = 0; i < partCount(); ++i) {
        if (part(start, i).contains(stretch))
            return true;
    }
    return false;
}

std::string phraseInfo::getMarkLine() const {
    std::string line;
    for (int i = 0; i < partCount(); ++i)
        line += bracketMark(part(0, i).length());
    return line;
}

std::string bracketMark(int units) {
    return '[' + std::string(2 * units - 2, '-') + ']';
}

} // namespace kavel::engine
