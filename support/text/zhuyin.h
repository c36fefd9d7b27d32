// One Zhuyin syllable in 14 bits, and its text.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavel {

enum class Tone : std::uint8_t { first, second, third, fourth, neutral };

// The symbols in the order of their numbers, which start at 1; two bytes each.
inline constexpr std::string_view zhuyinInitials = "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ";
inline constexpr std::string_view zhuyinMedials = "ㄧㄨㄩ";
inline constexpr std::string_view zhuyinFinals = "ㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦ";
inline constexpr std::string_view zhuyinToneMarks = "ˊˇˋ˙"; // the first tone has none

// Initial in bits 13-9, medial in 8-7, final in 6-3, tone in 2-0. The value 0 is "no code".
struct Pcode14 {
    std::uint16_t value = 0;

    static constexpr int noInitial = 22; // the initial field of 我 and 有; 0 is read the same
    static constexpr int symbolInitial = 23;

    // Each part by its number, 0 where the syllable lacks it.
    static constexpr Pcode14 fromParts(int initial, int medial, int final, Tone tone) {
        return {static_cast<std::uint16_t>((initial ? initial : noInitial) << 9 | medial << 7 | final << 3 |
                                           static_cast<int>(tone))};
    }
    // The code of a punctuation key or symbol group, written "#" and the character.
    static constexpr Pcode14 fromSymbol(char character) {
        return {static_cast<std::uint16_t>(symbolInitial << 9 | static_cast<std::uint8_t>(character))};
    }

    constexpr int initialField() const { return value >> 9 & 0x1F; }
    constexpr int initial() const { return initialField() < noInitial ? initialField() : 0; }
    constexpr int medial() const { return value >> 7 & 3; }
    constexpr int final() const { return value >> 3 & 0xF; }
    constexpr Tone tone() const { return static_cast<Tone>(value & 7); }
    constexpr Pcode14 withTone(Tone other) const { return fromParts(initial(), medial(), final(), other); }

    constexpr bool isSymbol() const { return initialField() == symbolInitial; }
    constexpr char symbol() const { return static_cast<char>(value); }
    // True unless this is no code, a symbol or a lone tone.
    constexpr bool isSyllable() const {
        return initialField() <= noInitial && (initial() || medial() || final());
    }

    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(const Pcode14&) const = default;
};

// Reads one syllable, lone tone mark or "#x" off the front of the text. Where there is none, the
// result is no code and the text stays as it is.
Pcode14 takeSyllable(std::string_view& text);

inline Pcode14 parseSyllable(std::string_view text) {
    return takeSyllable(text);
}

// The syllables at the start of a text, with or without blanks between them.
std::vector<Pcode14> parseSyllables(std::string_view text);

// At most 8 bytes.
std::string zhuyinText(Pcode14 code);

} // namespace kavel
