// C2B.TAB: every Cangjie code with its characters, and every character with its code and frequency.
#pragma once

#include "engine/core/tables/character_blocks.h"
#include "engine/core/tables/code_centre.h"
#include "support/formats/stamp.h"
#include "support/text/cangjie.h"

namespace kavel::engine {

// A code's place in the table, or `noCode`. The line never holds these: its unit codes are characters.
enum class CodeIndex : std::uint16_t { none = noCode };

class CangjieCentre final : public ph2b5Center {
public:
    static constexpr const char* fileName = "C2B.TAB";
    static constexpr std::size_t headSize = 12;

    struct Filing {
        Big5Char character;
        CJ25 code;
        std::uint8_t frequency = 0; // a rank: 0 is the commonest
    };

    Stamp stamp = 0;

    CangjieCentre() = default;
    // Characters of one code keep their order. Of several filings of a character the first gives its code.
    explicit CangjieCentre(std::span<const Filing> filings);

    static std::optional<CangjieCentre> parse(ByteView bytes);
    Bytes serialize() const;

    int codeCount() const { return static_cast<int>(codes_.size()); }
    bool isIcode11(int index) const { return index >= 0 && index < codeCount() && index != noCode; }
    CodeIndex c2Ccode(CJ25 code) const;
    CJ25 c2Ccode(CodeIndex index) const;
    // The code of the keys up to the first blank.
    CodeIndex cCode(std::string_view keys) const { return c2Ccode(str2cj25(keys)); }
    // The code of a punctuation key.
    CodeIndex key2code(char key) const { return c2Ccode(symbolKeyCode(key)); }
    // The radicals.
    std::optional<std::string> ccode2str(CodeIndex index) const { return cj2str(c2Ccode(index)); }

    std::vector<Big5Char> getBlockBig5(CodeIndex index, int skip, int max) const;
    // The character after `current` among the first `max` that share the code of `character`.
    Big5Char nextSpWord(Big5Char character, Big5Char current, int max) const;

    CJ25 b2Ccode(Big5Char character) const;
    CodeIndex getBlockPhon(Big5Char character) const { return c2Ccode(b2Ccode(character)); }
    // Ranks go from the commonest, 0, to this, which a character that the table lacks has.
    static constexpr int rarestFrequency = UINT8_MAX;
    int getFreq(Big5Char character) const;

    bool isUnitCode(UnitCode code) const override;
    bool isBreakCcode(UnitCode code) const override;
    bool isSymbolCcode(UnitCode code) const override;
    bool joinsWords(UnitCode code) const override;
    Big5Char characterOf(UnitCode code, int position = 0) const override;
    std::vector<UnitCode> unitCodesOf(Big5Char character) const override;
    std::string codeText(UnitCode code) const override;
    std::uint16_t toStored(UnitCode code) const override { return code; }
    std::optional<UnitCode> fromStored(std::uint16_t stored) const override;
    char initialKey(std::uint16_t stored, std::string_view layoutKeys) const override;
    int radix() const override { return radixFor(codeCount()); }

private:
    struct CharacterInfo {
        std::uint8_t frequency = 0;
        CJ25 code;
    };

    std::optional<UnitCode> codeInWord(const UnitCode* codes, int i, Big5Char character) const override;
    CharacterInfo infoOf(Big5Char character) const;

    std::vector<CJ25> codes_;               // ascending
    std::vector<CharacterInfo> characters_; // by ordinal
    CharacterBlocks blocks_;
};

} // namespace kavel::engine
