// Sound as the voice files hold it: unsigned 8-bit samples of one channel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kavel {

using Samples = std::vector<std::uint8_t>;

inline constexpr std::uint8_t silence = 128;

// The user's settings that shape the voice, by their names in the registry.
inline constexpr char restValue[] = "nRest";
inline constexpr char frequencyValue[] = "nFreq";
inline constexpr char echoValue[] = "nEcho";

inline constexpr int normalFrequency = 50;
inline constexpr int fullVolume = 10;

// The voice is recorded at the rate of the normal frequency; any other plays it faster or slower.
constexpr int sampleRateOf(int frequency) {
    return 3725 + 146 * frequency;
}

// An echo of 0 changes nothing.
void addEcho(std::span<std::uint8_t> samples, int echo);
void applyVolume(std::span<std::uint8_t> samples, int volume);

} // namespace kavel
