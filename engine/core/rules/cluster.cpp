#include "engine/core/rules/cluster.h"

#include "support/io/bit_field.h"

#include <algorithm>
#include <array>

namespace kavel {
namespace {

// The 32 bits of a phrase definition.
constexpr BitField phraseNodeField{0, 8};
constexpr BitField strengthField{8, 3};
constexpr BitField monopolyBit{11, 1};
constexpr BitField takenClassBit{12, 1};
constexpr BitField firstPartField{13, 5};
constexpr BitField lastPartField{18, 5};
constexpr BitField classField{24, 8};

// The first byte of a section, and the second of one that is no reference.
constexpr BitField referenceBit{0, 1};
constexpr BitField referenceField{1, 7};
constexpr unsigned longReference = 0xFF;
constexpr BitField baseScoreField{1, 3};
constexpr BitField environmentCount{4, 3};
constexpr BitField phrasesBit{7, 1};
constexpr BitField leftCount{0, 4};
constexpr BitField rightCount{4, 4};

// The first byte of a cluster. A compact one has its base score where a section has it.
constexpr BitField compactBit{0, 1};
constexpr BitField shapeField{4, 4};
constexpr BitField clusterReferenceBit{1, 1};
constexpr BitField clusterNumberField{2, 6}; // the reference, or the count of sections
constexpr unsigned paddedClusterReference = 0xFE;

// The second byte of a reading.
constexpr BitField needsRuleBit{0, 1};
constexpr BitField secondClusterBit{1, 1};
constexpr BitField firstClusterBit{2, 1};

struct Shape {
    unsigned environments;
    unsigned left;
    unsigned right;

    bool operator==(const Shape&) const = default;
};

// The shapes that the one section of a compact cluster can have.
constexpr std::array<Shape, 16> _joinAttr{{
    {0, 0, 1},
    {1, 0, 0},
    {0, 1, 0},
    {0, 0, 0},
    {0, 0, 2},
    {0, 1, 1},
    {2, 0, 0},
    {0, 2, 0}, //
    {1, 4, 0},
    {0, 0, 3},
    {0, 3, 0},
    {1, 6, 0},
    {0, 2, 1},
    {0, 1, 2},
    {0, 0, 4},
    {1, 3, 0},
}};

Shape shapeOf(const ruleSection& section) {
    return {static_cast<unsigned>(section.environments.size()), static_cast<unsigned>(section.left.size()),
            static_cast<unsigned>(section.right.size())};
}

phraseDefinition readPhrase(ByteReader& in) {
    const unsigned packed = in.u32();
    phraseDefinition phrase{.phraseNode = static_cast<std::uint8_t>(phraseNodeField.of(packed)),
                            .firstPart = firstPartField.signedOf(packed),
                            .lastPart = lastPartField.signedOf(packed),
                            .strength = static_cast<int>(strengthField.of(packed)),
                            .monopoly = monopolyBit.isSetIn(packed)};
    if (takenClassBit.isSetIn(packed)) {
        phrase.classPart = classField.signedOf(packed);
        phrase.classSource = phrase.classPart == 0 ? phraseDefinition::ClassSource::anchor
                                                   : phraseDefinition::ClassSource::part;
    } else {
        phrase.semantic = static_cast<std::uint8_t>(classField.of(packed));
    }
    return phrase;
}

void writePhrase(const phraseDefinition& phrase, ByteWriter& out) {
    const bool taken = phrase.classSource != phraseDefinition::ClassSource::given;
    out.u32(phraseNodeField.with(phrase.phraseNode) | strengthField.with(phrase.strength) |
            monopolyBit.with(phrase.monopoly) | takenClassBit.with(taken) |
            firstPartField.with(phrase.firstPart) | lastPartField.with(phrase.lastPart) |
            classField.with(taken ? phrase.classPart : phrase.semantic));
}

// What an ordinary section and a compact cluster have in common behind their headers.
ruleSection readConditions(unsigned header, Shape shape, ByteReader& in) {
    ruleSection section{.baseScore = static_cast<int>(baseScoreField.of(header))};
    for (const std::byte environment : in.bytes(shape.environments))
        section.environments.push_back(std::to_integer<std::uint8_t>(environment));
    section.left = readSeveral<patternSet>(in, shape.left);
    section.right = readSeveral<patternSet>(in, shape.right);
    return section;
}

void writeConditions(const ruleSection& section, ByteWriter& out) {
    for (const std::uint8_t environment : section.environments)
        out.u8(environment);
    for (const patternSet& set : section.left)
        set.write(out);
    for (const patternSet& set : section.right)
        set.write(out);
}

// False when the section fits neither of the forms that a cluster of one section can take.
bool writeAsCluster(const ruleSection& section, ByteWriter& out) {
    if (section.reference) {
        if (*section.reference >= static_cast<int>(clusterNumberField.max()))
            return false;
        out.u8(clusterReferenceBit.with(true) | clusterNumberField.with(*section.reference));
        return true;
    }
    const auto shape = std::ranges::find(_joinAttr, shapeOf(section));
    if (shape == _joinAttr.end() || !section.phrases.empty())
        return false;
    out.u8(compactBit.with(true) | baseScoreField.with(section.baseScore) |
           shapeField.with(shape - _joinAttr.begin()));
    writeConditions(section, out);
    return true;
}

} // namespace

ruleSection ruleSection::read(ByteReader& in) {
    const unsigned header = in.u8();
    if (referenceBit.isSetIn(header))
        return {.reference = header == longReference ? in.u8() : referenceField.of(header)};

    const unsigned counts = in.u8();
    ruleSection section = readConditions(
        header, {environmentCount.of(header), leftCount.of(counts), rightCount.of(counts)}, in);
    if (phrasesBit.isSetIn(header)) {
        for (int count = in.u8(); count > 0 && in.ok(); --count)
            section.phrases.push_back(readPhrase(in));
    }
    return section;
}

void ruleSection::write(ByteWriter& out) const {
    if (reference) {
        if (*reference < static_cast<int>(referenceField.max())) {
            out.u8(referenceBit.with(true) | referenceField.with(*reference));
        } else {
            out.u8(longReference);
            out.u8(*reference);
        }
        return;
    }
    out.u8(baseScoreField.with(baseScore) | environmentCount.with(environments.size()) |
           phrasesBit.with(!phrases.empty()));
    out.u8(leftCount.with(left.size()) | rightCount.with(right.size()));
    writeConditions(*this, out);
    if (!phrases.empty())
        out.u8(phrases.size());
    for (const phraseDefinition& phrase : phrases)
        writePhrase(phrase, out);
}

ruleCluster ruleCluster::read(ByteReader& in) {
    const unsigned header = in.u8();
    if (compactBit.isSetIn(header))
        return {{readConditions(header, _joinAttr[shapeField.of(header)], in)}};

    const int number = static_cast<int>(clusterNumberField.of(header));
    if (!clusterReferenceBit.isSetIn(header))
        return {readSeveral<ruleSection>(in, number)};
    if (header == paddedClusterReference)
        in.u8();
    return {{ruleSection{.reference = number}}};
}

void ruleCluster::write(ByteWriter& out) const {
    if (sections.size() == 1 && writeAsCluster(sections[0], out))
        return;
    out.u8(clusterNumberField.with(sections.size()));
    for (const ruleSection& section : sections)
        section.write(out);
}

candidateInfo candidateInfo::read(ByteReader& in) {
    candidateInfo reading{.semantic = in.u8()};
    const unsigned flags = in.u8();
    reading.needsRule = needsRuleBit.isSetIn(flags);
    if (firstClusterBit.isSetIn(flags))
        reading.first = ruleCluster::read(in);
    if (secondClusterBit.isSetIn(flags))
        reading.second = ruleCluster::read(in);
    return reading;
}

void candidateInfo::write(ByteWriter& out) const {
    out.u8(semantic);
    out.u8(needsRuleBit.with(needsRule) | firstClusterBit.with(first.has_value()) |
           secondClusterBit.with(second.has_value()));
    if (first)
        first->write(out);
    if (second)
        second->write(out);
}

} // namespace kavel
