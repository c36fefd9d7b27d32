// From a test's description to tables.
#include "engine/testing/table_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace kavel::test {
namespace {

using namespace engine;

constexpr std::pair<char, Big5Char> punctuation[] = {{',', "，"_b5}, {'.', "。"_b5}, {'?', "？"_b5},
                                                     {'!', "！"_b5}, {';', "；"_b5}, {':', "："_b5},
                                                     {'[', "「"_b5}};

SpelledWord spelledWith(const PhoneticCentre& centre, std::string_view text,
                        std::span<const Pcode14> syllables) {
    std::vector<UnitCode> codes;
    for (const Pcode14 syllable : syllables)
        codes.push_back(centre.Icode14to11(syllable));
    return centre.makeWord(codes.data(), text, static_cast<int>(codes.size())).value();
}

template <class Base>
std::unique_ptr<Base> loaded(const TableFiles& files) {
    auto tables = std::make_unique<Base>();
    if (const LoadResult result = tables->loadTable(files); !result)
        throw std::runtime_error(result.message);
    return tables;
}

} // namespace

TableFixture& TableFixture::homophones(std::string_view syllable, std::string_view characters) {
    for (const std::string_view character : splitChars(characters))
        file(parseSyllable(syllable), Big5Char::at(character));
    return *this;
}

TableFixture& TableFixture::cangjie(std::string_view keys, std::string_view characters) {
    for (const std::string_view character : splitChars(characters))
        filings_.push_back(
            {Big5Char::at(character), str2cj25(keys), static_cast<std::uint8_t>(filings_.size())});
    return *this;
}

TableFixture& TableFixture::word(std::string_view text, std::string_view spelling, Weights weights) {
    const Word& added = words_.emplace_back(Word{std::string(text), parseSyllables(spelling), weights, {}});
    for (std::size_t i = 0; i < added.syllables.size(); ++i)
        file(added.syllables[i], Big5Char::at(text, 2 * i));
    return *this;
}

TableFixture& TableFixture::reading(ByteView candidateInfo) {
    Readings& readings = words_.back().readings;
    if (readings.count++ == 0)
        readings.offset = static_cast<std::uint32_t>(ruleArea_.size());
    ruleArea_.insert(ruleArea_.end(), candidateInfo.begin(), candidateInfo.end());
    return *this;
}

// A character's main reading is the first that it is filed under.
void TableFixture::file(Pcode14 syllable, Big5Char character) {
    const auto holds = [&](const auto& characters) {
        return std::ranges::count(characters, character, &PhoneticCentre::Homophone::character) != 0;
    };
    const bool isNew =
        std::ranges::none_of(homophones_, [&](const auto& entry) { return holds(entry.second); });
    if (!holds(homophones_[syllable]))
        homophones_[syllable].push_back({character, isNew});
}

TableFiles TableFixture::phoneticFiles() const {
    auto homophones = homophones_;
    for (const auto& [key, character] : punctuation)
        homophones.try_emplace(Pcode14::fromSymbol(key), 1, PhoneticCentre::Homophone{character});
    const PhoneticCentre centre(homophones);

    TableSource source{grammar, {}, ruleArea_};
    for (const Word& word : words_) {
        if (!word.syllables.empty())
            source.words.push_back(
                {spelledWith(centre, word.text, word.syllables), word.weights, word.readings});
    }
    for (UnitCode code = 0; code < centre.codeCount(); ++code) {
        SpelledWord first;
        first.append(code, centre.characterOf(code));
        if (std::ranges::count(source.words, first, &MainWord::word) == 0)
            source.words.push_back({first, {}, {}});
    }
    return PhoneticBase::write(centre, std::move(source));
}

TableFiles TableFixture::shapeFiles() const {
    auto filings = filings_;
    for (const auto& [key, character] : punctuation)
        filings.push_back({character, symbolKeyCode(key)});

    TableSource source{grammar, {}, ruleArea_};
    for (const Word& word : words_)
        source.words.push_back({spelled(word.text), word.weights, word.readings});
    return ShapeBase::write(CangjieCentre(filings), std::move(source));
}

std::unique_ptr<PhoneticBase> TableFixture::phonetic() const {
    return loaded<PhoneticBase>(phoneticFiles());
}

std::unique_ptr<ShapeBase> TableFixture::shape() const {
    return loaded<ShapeBase>(shapeFiles());
}

std::vector<UnitCode> codesOf(const PhoneticBase& tables, std::string_view spelling) {
    std::vector<UnitCode> codes;
    for (const Pcode14 syllable : parseSyllables(spelling))
        codes.push_back(tables.codes().fromStored(syllable.value).value());
    return codes;
}

SpelledWord spelled(const PhoneticBase& tables, std::string_view text, std::string_view spelling) {
    return spelledWith(tables.codes(), text, parseSyllables(spelling));
}

SpelledWord spelled(std::string_view text) {
    return CangjieCentre().makeWord(nullptr, text, static_cast<int>(text.size() / 2)).value();
}

std::string textOf(std::span<const Big5Char> characters) {
    std::string text;
    for (const Big5Char character : characters)
        text += character.text();
    return text;
}

std::string textOf(const Candidates& candidates) {
    std::string text;
    for (const vocaIndexInfo& candidate : candidates)
        text += candidate.word.text() + ' ';
    return text;
}

} // namespace kavel::test
