// The tables of the phonetic engine, which lie in PHTAB.
#pragma once

#include "engine/core/tables/data_base.h"
#include "engine/phonetic/tables/phonetic_centre.h"

namespace kavel::engine {

// A record gives each character by its place among the homophones of its syllable.
class PhoneticLayout final : public WordLayout {
public:
    explicit PhoneticLayout(const PhoneticCentre& centre) : centre_(centre) {}

    std::size_t recordSize(int length) const override;
    int keyCount() const override { return centre_.codeCount(); }
    int keyOf(UnitCode first) const override { return first; }
    bool read(ByteReader& in, Tag tag, int key, int length, MainWord& entry) const override;
    bool fits(const SpelledWord& word) const override;
    Tag tagOf(const SpelledWord& word) const override;
    void write(ByteWriter& out, const MainWord& entry) const override;

private:
    const PhoneticCentre& centre_;
};

class PhoneticBase final : public dataBase {
public:
    static TableFiles write(PhoneticCentre centre, TableSource source);

    const PhoneticCentre& codes() const override { return centre_; }
    const UserDialect& userDialect() const override;
    const LessonRules& lessonRules() const override;

private:
    const CodeTableKind& codeTableKind() const override;
    bool parseCodeTable(ByteView bytes) override;
    const WordLayout& wordLayout() const override { return layout_; }
    Big5Char placeholderFor(UnitCode) const override { return {}; }

    PhoneticCentre centre_;
    PhoneticLayout layout_{centre_};
};

} // namespace kavel::engine
