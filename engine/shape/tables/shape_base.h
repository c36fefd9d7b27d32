// The tables of the shape-code engine, which lie in B5TAB.
#pragma once

#include "engine/core/tables/data_base.h"
#include "engine/shape/tables/cangjie_centre.h"

namespace kavel::engine {

// A record holds the characters themselves, and is filed under the ordinal of the first.
class ShapeLayout final : public WordLayout {
public:
    explicit ShapeLayout(const CangjieCentre& centre) : centre_(centre) {}

    std::size_t recordSize(int length) const override;
    int keyCount() const override { return centre_.codeCount(); }
    int keyOf(UnitCode first) const override;
    bool read(ByteReader& in, Tag tag, int key, int length, MainWord& entry) const override;
    bool fits(const SpelledWord& word) const override;
    Tag tagOf(const SpelledWord&) const override { return 0; }
    void write(ByteWriter& out, const MainWord& entry) const override;

private:
    const CangjieCentre& centre_;
};

class ShapeBase final : public dataBase {
public:
    static TableFiles write(CangjieCentre centre, TableSource source);

    const CangjieCentre& codes() const override { return centre_; }
    const UserDialect& userDialect() const override;
    const LessonRules& lessonRules() const override;

private:
    const CodeTableKind& codeTableKind() const override;
    bool parseCodeTable(ByteView bytes) override;
    const WordLayout& wordLayout() const override { return layout_; }
    Big5Char placeholderFor(UnitCode code) const override { return centre_.characterOf(code); }

    CangjieCentre centre_;
    ShapeLayout layout_{centre_};
};

} // namespace kavel::engine
