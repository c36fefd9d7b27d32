// Between the keys of a Zhuyin keyboard and the symbols that they type.
#pragma once

#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// A key order names the key of each symbol: the 21 initials, the 13 finals, the 3 medials, then the
// neutral tone and the first to fourth. That is the order of the symbols in Big5.
inline constexpr std::size_t keyOrderSize = 42;
inline constexpr std::string_view standardKeyOrder = "1qaz2wsxedcrfv5tgbyhn8ik,9ol.0p;/-ujm7 634";
inline constexpr std::string_view hsuKeyOrder = "bpmfdtnlgkhjvcjvcrzasyhgeiawomnkllexus dfj";
inline constexpr std::string_view defaultUserKeyOrder = "bpmfdtnlvkhgvcgycjqwsaorwiqzpmntlhexud fjk";

// The file in the install folder that holds the user's own key order.
inline constexpr char userKeyFileName[] = "Keydef";

// The keys that begin the first line of such a file, which must give each symbol a printable key;
// nothing for a shorter line or any other key.
std::optional<std::string> parseKeyOrder(std::string_view fileText);

// Whether the key types one of the five tones.
bool isToneKey(char key, std::string_view keyOrder = standardKeyOrder);

// The symbol of a standard key, the full-width form of a wildcard, or two blanks.
Big5Char stdkey2PhStrc(char key);
std::string stdkey2PhStrz(std::string_view keys);
// The reverse; any other character gives a blank.
std::string zhuyinToKeys(std::string_view symbols);

// The syllable typed on a keyboard with one symbol to a key; no code unless every key is part of it.
Pcode14 syllableOfKeys(std::string_view keys, std::string_view keyOrder = standardKeyOrder);

// The keys of one syllable on the Hsu keyboard, where a key's symbol depends on its neighbours.
// A blank ends the syllable. Nothing when a key types no symbol.
std::optional<std::string> hsuKeysToStandard(std::string_view keys);

// The keys of one syllable on the user's keyboard, where a key may have several symbols: the first
// choice of symbols that spells a syllable or a lone initial; else no code.
Pcode14 syllableOfUserKeys(std::string_view keys, std::string_view keyOrder);

} // namespace kavel
