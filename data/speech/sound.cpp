// Loudness, trimming and joining.
#include "data/speech/sound.h"

#include <algorithm>
#include <cmath>

namespace kavel::data {
namespace {

constexpr std::size_t frameLength = samplesIn(10);

std::vector<float> loudnessByFrame(std::span<const float> sound, std::size_t length) {
    std::vector<float> frames;
    for (std::size_t i = 0; i < sound.size(); i += frameLength)
        frames.push_back(loudnessOf(sound.subspan(i, std::min(length, sound.size() - i))));
    return frames;
}

} // namespace

float loudnessOf(std::span<const float> sound) {
    float energy = 0;
    for (const float sample : sound)
        energy += sample * sample;
    return sound.empty() ? 0 : std::sqrt(energy / static_cast<float>(sound.size()));
}

Sound trimmed(const Sound& sound) {
    // The hiss of ㄙ and ㄈ is faint at this rate, so the start is cut more gently than the end.
    constexpr float startThreshold = 0.015f, endThreshold = 0.05f;
    constexpr std::ptrdiff_t longestLull = 5; // frames, as between a burst and its vowel

    const std::vector<float> frames = loudnessByFrame(sound, frameLength);
    const std::ptrdiff_t loudest = std::ranges::max_element(frames) - frames.begin();
    const auto reach = [&](std::ptrdiff_t step, float threshold) {
        std::ptrdiff_t heard = loudest;
        for (auto i = loudest; i >= 0 && i < std::ssize(frames) && std::abs(i - heard) <= longestLull;
             i += step) {
            if (frames[i] > threshold * frames[loudest])
                heard = i;
        }
        return static_cast<std::size_t>(heard);
    };
    return {sound.begin() + reach(-1, startThreshold) * frameLength,
            sound.begin() + std::min((reach(1, endThreshold) + 1) * frameLength, sound.size())};
}

Sound spliced(std::span<const float> head, std::span<const float> tail) {
    const std::size_t overlap = std::min({samplesIn(20), head.size(), tail.size()});
    Sound sound(head.begin(), head.end());
    for (std::size_t i = 0; i < overlap; ++i) {
        float& sample = sound[head.size() - overlap + i];
        sample = std::lerp(sample, tail[i], static_cast<float>(i) / static_cast<float>(overlap));
    }
    sound.insert(sound.end(), tail.begin() + overlap, tail.end());
    return sound;
}

Samples levelled(const Sound& sound, float gain) {
    constexpr float loudness = 0.28f;    // of the loudest tenth of a second
    constexpr float highestPeak = 0.94f; // above which the echo would overflow
    constexpr std::size_t fade = samplesIn(5);

    const float peak = std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
    const float factor = gain * std::min(loudness / std::ranges::max(loudnessByFrame(sound, samplesIn(100))),
                                         highestPeak / peak);
    Samples samples;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float edge = static_cast<float>(std::min({i, sound.size() - 1 - i, fade})) / fade;
        samples.push_back(
            static_cast<std::uint8_t>(silence + std::lround(sound[i] * factor * edge * silence)));
    }
    return samples;
}

} // namespace kavel::data
