// The form in which a phonetic code leaves the speech engine: its tables, its shared queue and its
// exports give a syllable without an initial the initial field 0, where the rest of the system has 22.
#pragma once

#include "support/text/zhuyin.h"

namespace kavel::speech {

constexpr std::uint16_t initialBits = 0x1F << 9;

constexpr std::uint16_t speechCode(Pcode14 code) {
    return code.isSyllable() && code.initial() == 0 ? code.value & ~initialBits : code.value;
}

// Takes the initial field 22 as well, in which tables were once written.
constexpr Pcode14 fromSpeechCode(std::uint16_t value) {
    const Pcode14 code{value};
    const bool lacksInitial = (value & initialBits) == 0 && (code.medial() || code.final());
    return lacksInitial ? Pcode14::fromParts(0, code.medial(), code.final(), code.tone()) : code;
}

} // namespace kavel::speech
