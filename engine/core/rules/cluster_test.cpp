#include "engine/core/rules/cluster.h"

#include "tests/support/test.h"

namespace kavel {
namespace {

Bytes bytesOf(std::initializer_list<int> values) {
    ByteWriter out;
    for (const int value : values)
        out.u8(value);
    return out.take();
}

Bytes packed(const auto& part) {
    ByteWriter out;
    part.write(out);
    return out.take();
}

template <typename Part>
void checkPackedForm(const Part& part, std::initializer_list<int> values) {
    const Bytes bytes = bytesOf(values);
    CHECK(packed(part) == bytes);
    ByteReader in(bytes);
    CHECK(Part::read(in) == part);
    CHECK((in.ok() && in.remaining() == 0));
}

const patternUnit edge = patternUnit::ofBoundary();

} // namespace

TEST_CASE("the packed forms of pattern units and sets") {
    // 一 and 丁 are characters 471 and 473.
    checkPackedForm(patternUnit::ofCharacters("一"), {0x5C, 0x07});
    checkPackedForm(patternUnit::ofCharacters("一丁一"), {0x5D, 0x07, 0x65, 0x07, 0x5C, 0x07});
    checkPackedForm(patternUnit::ofSemantic(9, 5, patternUnit::Length::several), {0x56, 9});
    checkPackedForm(patternUnit::ofVariable("ab", patternUnit::fullWeight, 4), {0x5F, 4, 'a', 'b'});
    checkPackedForm(patternUnit::ofPhrase(6, 1, 4), {0xE7, 4, 6});

    checkPackedForm(patternSet{.alternatives = {edge, edge},
                               .exclusions = {patternUnit::ofSemantic(9, 0)},
                               .optional = true},
                    {0x4B, 0x02, 9, 0x03, 0x03});
    checkPackedForm(patternSet{.alternatives = {edge, edge}, .detached = true, .gap = 3},
                    {0x1C, 0x01, 0, 0x03, 0x03});
}

TEST_CASE("the packed forms of sections, clusters and readings") {
    checkPackedForm(ruleSection{.reference = 126}, {0xFD});
    checkPackedForm(ruleSection{.reference = 127}, {0xFF, 127});
    const phraseDefinition phrase{.phraseNode = 7,
                                  .firstPart = -1,
                                  .lastPart = 1,
                                  .strength = 2,
                                  .monopoly = true,
                                  .classSource = phraseDefinition::ClassSource::part,
                                  .classPart = -1};
    checkPackedForm(ruleSection{.baseScore = 3, .environments = {8}, .left = {{{edge}}}, .phrases = {phrase}},
                    {0x96, 0x01, 8, 0x05, 0x03, 1, 7, 0xFA, 0x07, 0xFF});

    const ruleCluster compact{{{.baseScore = 2, .left = {{{edge}}}, .right = {{}}}}};
    checkPackedForm(compact, {0x55, 0x05, 0x03, 0x01});
    checkPackedForm(ruleCluster{{{.reference = 62}}}, {0xFA});
    checkPackedForm(ruleCluster{{{.reference = 1}, {}}}, {0x08, 0x03, 0, 0});
    checkPackedForm(candidateInfo{12, true, std::nullopt, compact}, {12, 0x03, 0x55, 0x05, 0x03, 0x01});

    const Bytes padded = bytesOf({0xFE, 0x12});
    ByteReader in(padded);
    CHECK(ruleCluster::read(in) == ruleCluster{{{.reference = 63}}});
    CHECK(in.remaining() == 0);
}

} // namespace kavel
