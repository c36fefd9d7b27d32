// The tables that say something about every character, and the GB conversion that goes with them.
#pragma once

#include "libs/glyphswap/glyphswap_link.h"
#include "support/formats/big5_tables.h"

namespace kavel {

class CharTables {
public:
    // False when one of the two tables that typing needs is missing.
    bool load();

    const b5Base& base() const { return base_; }
    const b5UniTbl& unicode() const { return unicode_; }
    const fakeB5Tbl& soundAlikes() const { return soundAlikes_; }
    // These are read at their first use, and are empty when they cannot be.
    const gbInfTbl& gb();
    const phoneticTbl& readings();

    // 0 for a character that UTF-16 lacks.
    char16_t toUtf16(Big5Char character) const;
    // The character as it is where GB2312 has no other form of it.
    char16_t toSimplifiedUtf16(Big5Char character);

private:
    b5Base base_;
    b5UniTbl unicode_;
    fakeB5Tbl soundAlikes_;
    std::optional<gbInfTbl> gb_;
    std::optional<phoneticTbl> readings_;
    std::optional<GlyphswapLink> glyphswap_;
};

} // namespace kavel
