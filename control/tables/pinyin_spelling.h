// The spellings that the pinyin input mode accepts: shorthands, and Tongyong Pinyin and its kin.
// `folding` is the user's choice of Tongyong Pinyin (the setting PyhID).
#pragma once

#include "support/text/pinyin.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// Whether the keys are an accepted spelling, with or without a tone key, or the start of one.
bool isPinyinSpelling(std::string_view keys, bool folding);

// The keys of a finished syllable as the pinyin table and the engine know them: "jhk" and a blank
// give "zhang1". Letters that spell no syllable are kept, with the tone digit.
std::string completeSpelling(std::string_view keys, bool folding);

// A final k stands for "ang" and a final l for "eng". A tone key becomes its digit: "bkf" gives "bang3".
std::optional<std::string> expandShorthand(std::string_view keys);

} // namespace kavel
