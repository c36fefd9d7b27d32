// What the shared core asks of an engine's codes.
#pragma once

#include "engine/core/tables/word.h"

#include <string_view>

namespace kavel::engine {

// Every operation takes any value, and answers false, 0 or nothing for one that is no code.
class ph2b5Center {
public:
    virtual ~ph2b5Center() = default;

    // True for a value that a unit can hold.
    virtual bool isUnitCode(UnitCode code) const = 0;
    // Punctuation that ends a sentence.
    virtual bool isBreakCcode(UnitCode code) const = 0;
    // Punctuation of any kind, or a symbol.
    virtual bool isSymbolCcode(UnitCode code) const = 0;
    // False for a unit at which the search for longer words stops: a symbol code in the phonetic
    // engine, a user-defined character in the shape-code engine.
    virtual bool joinsWords(UnitCode code) const = 0;

    // The characters that a code can stand for, the default at 0; no character past the last.
    // A shape unit's code stands for itself alone.
    virtual Big5Char characterOf(UnitCode code, int position = 0) const = 0;
    // The codes that can stand for a character, the main one first.
    virtual std::vector<UnitCode> unitCodesOf(Big5Char character) const = 0;
    // Zhuyin, or the radicals of the character's Cangjie code.
    virtual std::string codeText(UnitCode code) const = 0;

    // The form that the user's files hold, which outlives a change of tables.
    virtual std::uint16_t toStored(UnitCode code) const = 0;
    virtual std::optional<UnitCode> fromStored(std::uint16_t stored) const = 0;
    // The first key that is typed for a stored code, or a blank. `layoutKeys` is the Zhuyin key order.
    virtual char initialKey(std::uint16_t stored, std::string_view layoutKeys) const = 0;

    // 65536 over the number of codes, at most 512. Its low byte is the base weight of a character
    // that stands in where no word is found.
    virtual int radix() const = 0;

    // The word of `length` characters that a caller gives. Nothing unless it has one to four
    // double-byte characters and a code for each. The shape-code engine does not read `codes`.
    std::optional<SpelledWord> makeWord(const UnitCode* codes, std::string_view text, int length) const;

protected:
    static int radixFor(int codeCount);

private:
    virtual std::optional<UnitCode> codeInWord(const UnitCode* codes, int i, Big5Char character) const = 0;
};

} // namespace kavel::engine
