// Decoding a sense list, and expanding the references in its rule lists.
#include "speech/analysis/senses.h"

#include "support/io/bit_field.h"

namespace kavel::speech {
namespace {

constexpr BitField lowHalf{0, 4};
constexpr BitField highHalf{4, 4};

// The first byte of a rule list.
constexpr BitField requiredBit{1, 1};
constexpr BitField earlyBit{2, 1};
constexpr BitField listReferenceBit{3, 1};
constexpr unsigned listReferenceLimit = 127;

// The first byte of an item.
constexpr BitField referenceBit{0, 1};
constexpr BitField referenceNumber{1, 7};
constexpr BitField itemScore{1, 3};
constexpr unsigned firstLongReference = 254;

struct Shape {
    unsigned environments, left, right;
};
constexpr Shape compactShapes[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0},
                                   {0, 1, 1}, {0, 0, 2}, {0, 2, 0}, {2, 0, 0}};

enum Halves : unsigned { secondHalf = 1, firstHalf = 2, bothHalves = 3 };

class Expansion {
public:
    Expansion(const RuleIndex& index, Halves halves) : index_(index), halves_(halves) {}

    std::vector<SubRule> readList(unsigned first, ByteReader& in) && {
        if (compactList::mark.isSetIn(first)) {
            readSubRule(compactList::score.of(first), compactShapes[compactList::shape.of(first)], in);
        } else if (listReferenceBit.isSetIn(first)) {
            const unsigned number = highHalf.of(first) < highHalf.max() ? highHalf.of(first) : in.u8();
            if (number < listReferenceLimit)
                follow(number);
        } else {
            readItems(highHalf.of(first), in);
        }
        return std::move(rules_);
    }

private:
    static constexpr std::size_t maxSubRules = 15;

    void readSubRule(unsigned baseScore, Shape shape, ByteReader& in) {
        in.bytes(shape.environments);
        SubRule rule{static_cast<int>(baseScore), shape.environments > 0,
                     readSeveral<patternSet>(in, shape.left), readSeveral<patternSet>(in, shape.right)};
        if (in.ok() && rules_.size() < maxSubRules)
            rules_.push_back(std::move(rule));
    }

    void readItems(unsigned count, ByteReader& in) {
        for (; count > 0 && in.ok(); --count) {
            const unsigned first = in.u8();
            if (first >= firstLongReference) {
                follow(in.u8());
            } else if (referenceBit.isSetIn(first)) {
                follow(referenceNumber.of(first));
            } else {
                const unsigned sides = in.u8();
                readSubRule(itemScore.of(first), {highHalf.of(first), lowHalf.of(sides), highHalf.of(sides)},
                            in);
            }
        }
    }

    void follow(std::size_t number) {
        if (2 * number + 1 >= index_.entries.size() || referencesLeft_ == 0)
            return;
        --referencesLeft_;
        if (halves_ & firstHalf)
            readShared(index_.entries[2 * number]);
        if (halves_ & secondHalf)
            readShared(index_.entries[2 * number + 1]);
    }

    void readShared(RuleIndex::Entry entry) {
        if (entry.offset < 0)
            return;
        ByteReader in(index_.text);
        in.bytes(entry.offset);
        readItems(entry.itemCount, in);
    }

    const RuleIndex& index_;
    Halves halves_;
    std::vector<SubRule> rules_;
    int referencesLeft_ = 64; // shared lists may refer to each other in a circle
};

senseRecord readSense(ByteReader& in, const RuleIndex& index, int length) {
    senseRecord sense{in.u8()};
    sense.prosody.resize(lowHalf.of(in.u8()));
    for (ProsodyEntry& entry : sense.prosody) {
        const std::uint16_t value = in.u16();
        const unsigned place = in.u8();
        entry = {value, lowHalf.of(place), highHalf.of(place)};
    }

    const unsigned first = in.u8();
    sense.hasRules = first != 0;
    sense.isRequired = requiredBit.isSetIn(first);
    sense.runsEarly = earlyBit.isSetIn(first);
    const Halves halves = length > 1 ? bothHalves : sense.runsEarly ? secondHalf : firstHalf;
    sense.rules = Expansion(index, halves).readList(first, in);
    return sense;
}

} // namespace

std::vector<senseRecord> readSenses(const WordTable& table, const WordRow& row, int length) {
    ByteReader in(table.ruleArea);
    in.bytes(row.senseOffset);
    std::vector<senseRecord> senses;
    while (senses.size() < row.senseCount) {
        senseRecord sense = readSense(in, table.ruleIndex, length);
        if (!in.ok())
            break;
        senses.push_back(std::move(sense));
    }
    return senses;
}

} // namespace kavel::speech
