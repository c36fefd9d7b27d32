// P2B.TAB: every syllable and symbol code that the phonetic engine knows, with its characters.
#pragma once

#include "engine/core/tables/character_blocks.h"
#include "engine/core/tables/code_centre.h"
#include "support/formats/stamp.h"
#include "support/text/zhuyin.h"

#include <map>

namespace kavel::engine {

// A code's place in the table. It is the phonetic engine's unit code.
using Icode11 = UnitCode;

class PhoneticCentre final : public ph2b5Center {
public:
    static constexpr const char* fileName = "P2B.TAB";
    static constexpr std::size_t headSize = 8;

    struct Homophone {
        Big5Char character;
        bool isMainReading = false;
    };

    Stamp stamp = 0;

    PhoneticCentre() = default;
    // Throws std::length_error for what the file cannot hold.
    explicit PhoneticCentre(const std::map<Pcode14, std::vector<Homophone>>& homophones);

    static std::optional<PhoneticCentre> parse(ByteView bytes);
    Bytes serialize() const;

    int codeCount() const { return static_cast<int>(pcodes_.size()); }
    bool isIcode11(int code) const { return code >= 0 && code < codeCount(); }
    Pcode14 Icode11to14(Icode11 code) const;
    // `noCode` when the table lacks it.
    Icode11 Icode14to11(Pcode14 pcode) const;
    // -1 for a capital, which names a group and no symbol; `noCode` when the table lacks it.
    int symbolToIcode11(char key) const;
    // The Zhuyin, "#" and a symbol's key, or the name of a group of symbols. At most 8 bytes.
    std::string Icode2strz11(Icode11 code) const;

    std::vector<Big5Char> IcodeToBig5s(Icode11 code, int start, int max) const;
    // The character after `current` among the first `limit` of the code, round and round.
    Big5Char IcodeToNextBig5(Icode11 code, Big5Char current, int limit) const;
    // At most `maxReadings`, the main one first. Of the symbol codes only the groups count.
    std::vector<Icode11> big5ToIcodes(Big5Char character) const;
    // The syllable and those that sound near it, in every tone; for a symbol, the groups of symbols.
    std::vector<Icode11> getIcodeGestures(Pcode14 pcode) const;

    // -1 when the code does not stand for the character.
    int positionOf(Icode11 code, Big5Char character) const { return blocks_.positionOf(code, character); }

    bool isUnitCode(UnitCode code) const override { return isIcode11(code); }
    bool isBreakCcode(UnitCode code) const override;
    bool isSymbolCcode(UnitCode code) const override { return Icode11to14(code).isSymbol(); }
    bool joinsWords(UnitCode code) const override { return isIcode11(code) && !isSymbolCcode(code); }
    Big5Char characterOf(UnitCode code, int position = 0) const override;
    std::vector<UnitCode> unitCodesOf(Big5Char character) const override { return big5ToIcodes(character); }
    std::string codeText(UnitCode code) const override { return zhuyinText(Icode11to14(code)); }
    std::uint16_t toStored(UnitCode code) const override { return Icode11to14(code).value; }
    std::optional<UnitCode> fromStored(std::uint16_t stored) const override;
    char initialKey(std::uint16_t stored, std::string_view layoutKeys) const override;
    int radix() const override { return radixFor(codeCount()); }

private:
    std::optional<UnitCode> codeInWord(const UnitCode* codes, int i, Big5Char character) const override;
    std::size_t bodySize() const;

    std::vector<Pcode14> pcodes_; // ascending
    CharacterBlocks blocks_;
};

} // namespace kavel::engine
