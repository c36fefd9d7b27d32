// Cutting and levelling a recorded syllable.
#pragma once

#include "support/voice/samples.h"

namespace kavel::data {

// From -1 to 1.
using Sound = std::vector<float>;

inline constexpr int soundRate = sampleRateOf(normalFrequency);

constexpr std::size_t samplesIn(int milliseconds) {
    return soundRate * milliseconds / 1000;
}

// The root of the mean square.
float loudnessOf(std::span<const float> sound);

// Without the silence, breath and clicks around the syllable.
Sound trimmed(const Sound& sound);

// The one faded into the other.
Sound spliced(std::span<const float> head, std::span<const float> tail);

// As loud as every other syllable times `gain`, and without a click at either end.
Samples levelled(const Sound& sound, float gain);

} // namespace kavel::data
