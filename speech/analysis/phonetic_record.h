// What the analysis makes of a text: one record for each syllable or mark.
#pragma once

#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace kavel::speech {

// The numbers are those of the shared queue.
enum class WordPosition : std::uint8_t { alone, last, first, inner };

struct Prosody {
    static constexpr std::uint16_t plain = 0x0011;

    std::array<std::uint16_t, 3> words{plain, plain, plain};

    // In tenths of a second.
    int pause() const { return words[1] & pauseMask; }
    void setPause(int tenths) { words[1] = static_cast<std::uint16_t>((words[1] & ~pauseMask) | tenths); }

private:
    static constexpr int pauseMask = 0xF;
};

struct phoneticRecord {
    Pcode14 code{}; // a symbol's code is a pause; no code is silent, unless there is a `soundKey`
    WordPosition position = WordPosition::alone;
    std::string soundKey{}; // of a snippet in the custom voice
    Prosody prosody{};
    std::uint8_t semanticClass = 0;

    Big5Char character{};   // none for a spelled digit or letter
    std::size_t offset = 0; // of what it was made from, in the analysed text

    bool hasTone(Tone tone) const { return code.isSyllable() && code.tone() == tone; }
};

using Records = std::vector<phoneticRecord>;
using RecordSpan = std::span<phoneticRecord>;

// Whether a third tone before another becomes a second.
enum class ToneChange { off, on };

} // namespace kavel::speech
