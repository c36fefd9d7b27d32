// The codes in which keys travel with Command::key. Any other key travels as its character.
#pragma once

#include <cstdint>

namespace kavel::keycode {

// The scan code in the high byte, the character in the low one.
inline constexpr std::uint16_t tab = 0x0F09;
inline constexpr std::uint16_t enter = 0x1C0D;
inline constexpr std::uint16_t capsLock = 0x0014;
inline constexpr std::uint16_t escape = 0x011B;
inline constexpr std::uint16_t pageUp = 0x4900;
inline constexpr std::uint16_t pageDown = 0x5100;
inline constexpr std::uint16_t end = 0x4F00;
inline constexpr std::uint16_t home = 0x4700;
inline constexpr std::uint16_t left = 0x4B00;
inline constexpr std::uint16_t up = 0x4800;
inline constexpr std::uint16_t right = 0x4D00;
inline constexpr std::uint16_t down = 0x5000;
inline constexpr std::uint16_t insert = 0x5200;
inline constexpr std::uint16_t del = 0x5300;

// Added to a character of the numeric keypad.
inline constexpr std::uint16_t keypad = 0xE000;
inline constexpr std::uint16_t keypadWithCapsLock = 0xF000;

// With Ctrl, letters travel in upper case, and these two have codes of their own.
inline constexpr std::uint16_t ctrlF1 = 'p';
inline constexpr std::uint16_t ctrlMinus = 0xBD;

// The command's data word.
inline constexpr std::int32_t plain = 0;
inline constexpr std::int32_t withCtrl = 1;

} // namespace kavel::keycode
