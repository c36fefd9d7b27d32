#include "engine/core/rules/rule_book.h"

namespace kavel::engine {
namespace {

// All of them, or none when they do not end inside the area.
template <typename Item>
std::span<const Item> decodeOnce(std::map<std::pair<std::uint32_t, int>, std::vector<Item>>& decoded,
                                 ByteView area, std::uint32_t offset, int count) {
    if (count == 0)
        return {};
    const std::pair place(offset, count);
    if (const auto known = decoded.find(place); known != decoded.end())
        return known->second;

    ByteReader in(area);
    in.bytes(offset);
    std::vector<Item> items = readSeveral<Item>(in, count);
    if (!in.ok())
        items.clear();
    return decoded[place] = std::move(items);
}

} // namespace

std::span<const candidateInfo> RuleBook::getCamnInfo(Readings readings) {
    return decodeOnce(readings_, tables_.ruleArea(), readings.offset, readings.count);
}

std::span<const ruleSection> RuleBook::sectionsOf(SectionList list) {
    return decodeOnce(lists_, tables_.grammar().rules.text, list.offset, list.count);
}

ExpandedCluster RuleBook::getApplyRule(const candidateInfo* reading, int semantic, RuleLevel level,
                                       RulePass pass) {
    Expansion out{pass};
    if (reading) {
        if (const auto& own = level == RuleLevel::early ? reading->second : reading->first)
            expand(own->sections, out);
    }
    expandFromSemn(semantic, level, out);
    return std::move(out.sections);
}

ExpandedCluster RuleBook::expandFromPhrase(int phraseNode, int semantic, RulePass pass) {
    const gnRuleManager& grammar = tables_.grammar();
    Expansion out{pass};
    for (int node = phraseNode; node != 0; node = grammar.phrases.parent(node)) {
        for (int itsClass = semantic; itsClass != 0; itsClass = grammar.semantics.parent(itsClass))
            expand(sectionsOf(grammar.rules.ofPhrase(node, itsClass)), out);
        expand(sectionsOf(grammar.rules.ofPhrase(node, 0)), out);
    }
    expandFromSemn(semantic, RuleLevel::word, out);
    return std::move(out.sections);
}

void RuleBook::expandFromSemn(int semantic, RuleLevel level, Expansion& out) {
    const gnRuleManager& grammar = tables_.grammar();
    for (; semantic != 0; semantic = grammar.semantics.parent(semantic))
        expand(sectionsOf(grammar.rules.ofClass(semantic, static_cast<int>(level))), out);
}

void RuleBook::expand(std::span<const ruleSection> sections, Expansion& out, int depth) {
    for (const ruleSection& section : sections) {
        if (out.sections.size() == ruleCluster::maxSections)
            return;
        if (!section.reference) {
            if (out.pass == RulePass::score || !section.phrases.empty())
                out.sections.push_back(&section);
        } else if (depth < maxDepth && --out.referencesLeft >= 0) {
            expand(sectionsOf(tables_.grammar().rules.reference(*section.reference)), out, depth + 1);
        }
    }
}

} // namespace kavel::engine
