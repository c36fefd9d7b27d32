// What the key-mapping window says of a character, and what the reading list does.
#pragma once

#include "control/input/kinds.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

namespace kavel {

// A syllable in Zhuyin, in one of the pinyins with its tone mark, or in Braille ASCII.
std::string syllableInCode(Pcode14 syllable, MapId mapId);

// The radicals of Cangjie keys. None for the codes under 難, which do not describe the shape.
std::string radicalsOfCode(std::string_view keys);

// The raised dots of a character of Braille ASCII: dot 1 in bit 0, up to dot 6 in bit 5.
unsigned brailleDots(char cell);

// The readings in a text of the reading table.
std::vector<Pcode14> readingsOfKeys(std::string_view text);

} // namespace kavel
