#include "support/analysis/pattern.h"

#include "support/io/bit_field.h"

namespace kavel {
namespace {

// The first byte of a unit.
enum PackedForm : unsigned { oneCharacter, characterString, semanticClass, otherForm };
constexpr BitField formField{0, 2};
constexpr BitField weightField{2, 3};
constexpr BitField lengthField{5, 3};
// The length field tells the other forms apart; between these two it counts a variable's letters.
constexpr unsigned boundaryLength = 0;
constexpr unsigned phraseLength = 7;
constexpr unsigned fullWeightCode = 7;

// A character takes 16 bits. Below its ordinal the first has the form, the second the string's length.
constexpr BitField ordinalField{2, 14};
constexpr std::size_t shortestString = 2;

// The header of a set.
constexpr BitField shortFormBit{0, 1};
constexpr BitField optionalBit{1, 1};
constexpr BitField shortAlternatives{2, 4};
constexpr BitField shortExclusions{6, 2};
constexpr BitField detachedBit{2, 1};
constexpr BitField gapField{3, 4};
constexpr BitField longAlternatives{7, 9};

unsigned completeWord(unsigned lowByte, ByteReader& in) {
    return lowByte | unsigned{in.u8()} << 8;
}

patternUnit readCharacters(unsigned first, ByteReader& in) {
    patternUnit unit{.form = patternUnit::Form::characters, .weight = patternUnit::fullWeight};
    const auto take = [&](unsigned value) {
        // An ordinal beyond the last character stands for none, and so matches nothing.
        const int ordinal = static_cast<int>(ordinalField.of(value));
        unit.characters.push_back(ordinal < Big5Char::ordinalCount ? Big5Char::fromOrdinal(ordinal)
                                                                   : Big5Char{});
        return value;
    };
    take(completeWord(first, in));
    if (formField.of(first) == characterString) {
        const std::size_t length = shortestString + formField.of(take(in.u16()));
        while (unit.characters.size() < length)
            take(in.u16());
    }
    return unit;
}

void writeCharacters(const std::vector<Big5Char>& characters, ByteWriter& out) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        std::size_t lowBits = 0;
        if (i == 0)
            lowBits = characters.size() == 1 ? oneCharacter : characterString;
        else if (i == 1)
            lowBits = characters.size() - shortestString;
        out.u16(ordinalField.with(characters[i].ordinal()) | lowBits);
    }
}

} // namespace

patternUnit patternUnit::ofCharacters(std::string_view big5) {
    patternUnit unit{.form = Form::characters, .weight = fullWeight};
    for (const std::string_view character : splitChars(big5))
        unit.characters.push_back(Big5Char::at(character));
    return unit;
}

patternUnit patternUnit::ofSemantic(std::uint8_t semantic, int weight, Length length) {
    return {.form = Form::semantic, .weight = weight, .semantic = semantic, .lengthCondition = length};
}

patternUnit patternUnit::ofBoundary() {
    return {.form = Form::boundary};
}

patternUnit patternUnit::ofVariable(std::string_view letters, int weight, std::uint8_t semantic) {
    return {.form = Form::variable, .weight = weight, .semantic = semantic, .letters = std::string(letters)};
}

patternUnit patternUnit::ofPhrase(std::uint8_t phraseNode, int weight, std::uint8_t semantic) {
    return {.form = Form::phrase, .weight = weight, .semantic = semantic, .phraseNode = phraseNode};
}

patternUnit patternUnit::read(ByteReader& in) {
    const unsigned first = in.u8();
    const unsigned form = formField.of(first);
    if (form == oneCharacter || form == characterString)
        return readCharacters(first, in);

    const unsigned length = lengthField.of(first);
    if (form == otherForm && length == boundaryLength)
        return ofBoundary();

    const int weight = static_cast<int>(weightField.of(first));
    const std::uint8_t semantic = in.u8();
    if (form == semanticClass) {
        const bool isCondition = length <= static_cast<unsigned>(Length::several);
        return ofSemantic(semantic, weight, isCondition ? static_cast<Length>(length) : Length::any);
    }
    if (length == phraseLength)
        return ofPhrase(in.u8(), weight, semantic);
    return ofVariable(in.text(length), weight == fullWeightCode ? fullWeight : weight, semantic);
}

void patternUnit::write(ByteWriter& out) const {
    switch (form) {
    case Form::characters:
        writeCharacters(characters, out);
        break;
    case Form::semantic:
        out.u8(semanticClass | weightField.with(weight) | lengthField.with(lengthCondition));
        out.u8(semantic);
        break;
    case Form::boundary:
        out.u8(otherForm | lengthField.with(boundaryLength));
        break;
    case Form::variable:
        out.u8(otherForm | weightField.with(weight == fullWeight ? fullWeightCode : weight) |
               lengthField.with(letters.size()));
        out.u8(semantic);
        out.text(letters);
        break;
    case Form::phrase:
        out.u8(otherForm | weightField.with(weight) | lengthField.with(phraseLength));
        out.u8(semantic);
        out.u8(phraseNode);
        break;
    }
}

patternSet patternSet::read(ByteReader& in) {
    unsigned header = in.u8();
    patternSet set{.optional = optionalBit.isSetIn(header)};
    if (shortFormBit.isSetIn(header)) {
        set.exclusions = readSeveral<patternUnit>(in, shortExclusions.of(header));
        set.alternatives = readSeveral<patternUnit>(in, shortAlternatives.of(header));
        return set;
    }
    header = completeWord(header, in);
    set.detached = detachedBit.isSetIn(header);
    set.gap = static_cast<int>(gapField.of(header));
    set.exclusions = readSeveral<patternUnit>(in, in.u8());
    set.alternatives = readSeveral<patternUnit>(in, longAlternatives.of(header));
    return set;
}

void patternSet::write(ByteWriter& out) const {
    if (!detached && gap == 0 && alternatives.size() <= shortAlternatives.max() &&
        exclusions.size() <= shortExclusions.max()) {
        out.u8(shortFormBit.with(true) | optionalBit.with(optional) |
               shortAlternatives.with(alternatives.size()) | shortExclusions.with(exclusions.size()));
    } else {
        out.u16(optionalBit.with(optional) | detachedBit.with(detached) | gapField.with(gap) |
                longAlternatives.with(alternatives.size()));
        out.u8(exclusions.size());
    }
    for (const patternUnit& unit : exclusions)
        unit.write(out);
    for (const patternUnit& unit : alternatives)
        unit.write(out);
}

} // namespace kavel
