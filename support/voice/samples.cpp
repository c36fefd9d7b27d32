// Echo and volume.
#include "support/voice/samples.h"

namespace kavel {

void addEcho(std::span<std::uint8_t> samples, int echo) {
    constexpr std::size_t taps = 4;
    constexpr std::size_t samplesPerStep = 30;
    if (echo <= 0)
        return;
    const std::size_t delay = echo * samplesPerStep;

    // Backwards, so that every tap but the first reads a sample that is still dry.
    for (std::size_t i = samples.size(); i-- > 0;) {
        std::uint8_t& sample = samples[i];
        sample = static_cast<std::uint8_t>((sample - silence) / 2 + silence);
        for (std::size_t tap = 0; tap < taps && tap * delay <= i; ++tap)
            sample = static_cast<std::uint8_t>(sample + ((samples[i - tap * delay] - silence) >> (tap + 2)));
        sample = static_cast<std::uint8_t>(5 * (sample - silence) / 4 + silence);
    }
}

void applyVolume(std::span<std::uint8_t> samples, int volume) {
    const float factor = 1 - static_cast<float>(fullVolume - volume) * 0.1f;
    for (std::uint8_t& sample : samples)
        sample = static_cast<std::uint8_t>(static_cast<float>(sample - silence) * factor + silence);
}

} // namespace kavel
