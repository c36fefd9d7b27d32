// The readers and the writers of PHRASE.TAB and GNRULE.TAB.
#include "engine/core/tables/rule_tables.h"

#include <algorithm>
#include <stdexcept>

namespace kavel::engine {
namespace {

constexpr std::size_t ruleHeadSize = 24;

std::pair<int, int> keyOf(const RuleTable::PhraseRule& rule) {
    return {rule.phraseClass, rule.semantic};
}

void writeList(ByteWriter& out, SectionList list) {
    out.u16(list.offset);
    out.u8(list.count);
}

RuleTable::Head readHead(ByteReader& in) {
    return {in.u32(), in.u32(), in.u32()};
}

} // namespace

std::optional<phraseTree> phraseTree::parse(ByteView bytes) {
    ByteReader in(bytes);
    phraseTree tree;
    tree.stamp = in.u32();
    const std::size_t size = in.u16();
    in.u16();
    // A rule names a phrase class in one byte, so it cannot reach the nodes beyond.
    const std::string_view parents = in.text(size).substr(0, maxNodes);
    tree.parents.assign(parents.begin(), parents.end());
    if (!in.ok() || !tree.isWellOrdered())
        return std::nullopt;
    return tree;
}

Bytes phraseTree::serialize() const {
    ByteWriter out;
    out.u32(stamp);
    out.u16(parents.size());
    out.u16(0);
    out.bytes(std::as_bytes(std::span(parents)));
    return out.take();
}

std::optional<RuleTable::Head> RuleTable::loadHead(ByteView bytes) {
    ByteReader in(bytes);
    return bytes.size() >= ruleHeadSize ? std::optional(readHead(in)) : std::nullopt;
}

std::optional<RuleTable> RuleTable::parse(ByteView bytes, int classCount) {
    ByteReader in(bytes);
    RuleTable table;
    table.madeFor = readHead(in);
    table.stamp = in.u32();
    table.references.resize(2 * in.u16()); // the head counts them in pairs
    table.phraseRules.resize(in.u16());
    table.classRules.resize(classCount + 1);
    const std::size_t textSize = in.u16();
    in.u16();

    bool startInside = true;
    const auto readList = [&] {
        const SectionList list{in.u16(), in.u8()};
        startInside &= list.count == 0 || list.offset < textSize;
        return list.count == 0 ? SectionList{} : list;
    };
    std::ranges::generate(table.references, readList);
    for (PhraseRule& rule : table.phraseRules) {
        rule.sections = readList();
        rule.phraseClass = in.u8();
        rule.semantic = in.u8();
    }
    for (auto& levels : table.classRules)
        std::ranges::generate(levels, readList);
    const ByteView text = in.bytes(textSize);
    table.text.assign(text.begin(), text.end());
    if (!in.ok() || !startInside || !std::ranges::is_sorted(table.phraseRules, {}, keyOf))
        return std::nullopt;
    return table;
}

Bytes RuleTable::serialize() const {
    const std::size_t referencePairs = (references.size() + 1) / 2;
    ByteWriter out;
    for (const Stamp each : {madeFor.semanticStamp, madeFor.phraseStamp, madeFor.environmentStamp, stamp})
        out.u32(each);
    out.u16(referencePairs);
    out.u16(phraseRules.size());
    out.u16(text.size());
    out.u16(0);
    for (std::size_t number = 0; number < 2 * referencePairs; ++number)
        writeList(out, reference(static_cast<int>(number)));
    std::vector<PhraseRule> sorted = phraseRules;
    std::ranges::stable_sort(sorted, {}, keyOf);
    for (const PhraseRule& rule : sorted) {
        writeList(out, rule.sections);
        out.u8(rule.phraseClass);
        out.u8(rule.semantic);
    }
    for (const auto& levels : classRules) {
        for (const SectionList list : levels)
            writeList(out, list);
    }
    out.bytes(text);
    return out.take();
}

SectionList RuleTable::append(ByteView sections, int count) {
    if (text.size() + sections.size() > UINT16_MAX)
        throw std::length_error("too many rules for GNRULE.TAB");
    const SectionList list{static_cast<std::uint16_t>(text.size()), static_cast<std::uint8_t>(count)};
    text.insert(text.end(), sections.begin(), sections.end());
    return list;
}

SectionList RuleTable::reference(int number) const {
    return number >= 0 && number < std::ssize(references) ? references[number] : SectionList{};
}

SectionList RuleTable::ofPhrase(int phraseClass, int semantic) const {
    const auto found = std::ranges::equal_range(phraseRules, std::pair(phraseClass, semantic), {}, keyOf);
    return found.empty() ? SectionList{} : found.front().sections;
}

SectionList RuleTable::ofClass(int semantic, int level) const {
    if (semantic < 0 || semantic >= std::ssize(classRules) || level < 0 || level >= levelCount)
        return {};
    return classRules[semantic][level];
}

} // namespace kavel::engine
