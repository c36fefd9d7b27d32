// Finding the periods of a voice, and overlapping them anew.
#include "data/speech/pitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <optional>

namespace kavel::data {
namespace {

constexpr int shortestPeriod = soundRate / 520;
constexpr int longestPeriod = soundRate / 75;
constexpr int unvoicedStep = samplesIn(5);
constexpr float shortestSyllable = samplesIn(140);

struct ToneShape {
    std::array<float, 4> semitones; // from the speaker's high pitch, evenly over the voiced part
    float length;
};
constexpr ToneShape toneShapes[] = {{{0, 0, 0, 0}, 1},
                                    {{-5, -5.5f, -3.5f, 0}, 1},
                                    {{-5, -7.5f, -9, -9}, 1},
                                    {{1.5f, 0.5f, -3.5f, -8}, 0.9f},
                                    {{-3, -4, -5.5f, -7}, 0.65f}};

// The middle of one period, or of a like stretch of noise.
struct Mark {
    int position;
    int period;
    bool isVoiced;
};

// The shortest shift under which the sound from there on is nearly as like itself as under any.
std::optional<int> periodAt(const Sound& sound, int position, float quietest) {
    constexpr int window = longestPeriod;
    constexpr float leastLikeness = 0.6f, nearlyBest = 0.9f;
    position = std::min<int>(position, std::ssize(sound) - window - longestPeriod);
    if (position < 0 || loudnessOf(std::span(sound).subspan(position, window)) < quietest)
        return std::nullopt;

    const float* here = &sound[position];
    const auto product = [&](int a, int b) {
        return std::inner_product(here + a, here + a + window, here + b, 0.f);
    };
    const float energy = product(0, 0);
    std::array<float, longestPeriod + 1> likeness{};
    for (int shift = shortestPeriod - 1; shift <= longestPeriod; ++shift)
        likeness[shift] = 2 * product(0, shift) / (energy + product(shift, shift));

    const float enough = std::max(leastLikeness, nearlyBest * std::ranges::max(likeness));
    for (int shift = shortestPeriod; shift < longestPeriod; ++shift) {
        if (likeness[shift] >= std::max({enough, likeness[shift - 1], likeness[shift + 1]}))
            return shift;
    }
    return std::nullopt;
}

// A voiced mark sits on its period's peak, so that the window around it holds one pulse.
std::vector<Mark> marksOf(const Sound& sound) {
    const float quietest = 0.15f * loudnessOf(sound);
    const auto [lowest, highest] = std::ranges::minmax(sound);
    const auto height = [sign = highest > -lowest ? 1.f : -1.f](float sample) { return sign * sample; };
    const int size = static_cast<int>(sound.size());

    std::vector<Mark> marks;
    for (int position = 0; position < size; position += marks.back().period) {
        const std::optional<int> period = periodAt(sound, position, quietest);
        if (period) {
            const bool continues = !marks.empty() && marks.back().isVoiced;
            const int slack = marks.empty() ? 0 : marks.back().period / 8;
            const auto first = sound.begin() + position - slack;
            const auto last = sound.begin() + std::min(position + (continues ? slack + 1 : *period), size);
            position = static_cast<int>(std::ranges::max_element(first, last, {}, height) - sound.begin());
        }
        marks.push_back({position, period.value_or(unvoicedStep), period.has_value()});
    }
    return marks;
}

float semitonesAt(const ToneShape& shape, float fraction) {
    const float place = std::clamp(fraction, 0.f, 0.999f) * static_cast<float>(shape.semitones.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(shape.semitones[index], shape.semitones[index + 1], place - static_cast<float>(index));
}

void addGrain(const Sound& from, Mark mark, Sound& to, int position) {
    for (int i = -mark.period; i <= mark.period; ++i) {
        const std::size_t source = mark.position + i;
        const std::size_t target = position + i;
        const float angle =
            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(mark.period);
        if (source < from.size() && target < to.size())
            to[target] += from[source] * (1 + std::cos(angle)) / 2;
    }
}

int firstVoiced(const std::vector<Mark>& marks) {
    const auto voiced = std::ranges::find_if(marks, &Mark::isVoiced);
    return voiced == marks.end() ? 0 : voiced->position;
}

} // namespace

float pitchOf(const Sound& sound) {
    std::vector<Mark> marks = marksOf(sound);
    std::erase_if(marks, std::not_fn(&Mark::isVoiced));
    std::ranges::sort(marks, {}, &Mark::period);
    if (marks.empty())
        return 0;
    const Mark& median = marks[marks.size() / 2];
    return soundRate / static_cast<float>(median.period);
}

std::size_t voicingStart(const Sound& sound) {
    return firstVoiced(marksOf(sound));
}

Sound withTone(const Sound& sound, Tone tone, float highPitch) {
    const ToneShape& shape = toneShapes[static_cast<std::size_t>(tone)];
    const std::vector<Mark> marks = marksOf(sound);
    const auto voiceStart = static_cast<float>(firstVoiced(marks));
    const auto end = static_cast<float>(sound.size());
    const float stretch = std::max(shape.length, shortestSyllable / end);

    Sound result(static_cast<std::size_t>(end * stretch));
    for (float time = 0; time < static_cast<float>(result.size());) {
        const float sourceTime = time / stretch;
        const Mark mark = std::ranges::min(marks, {}, [&](Mark candidate) {
            return std::abs(static_cast<float>(candidate.position) - sourceTime);
        });
        addGrain(sound, mark, result, static_cast<int>(time));
        const float semitones = semitonesAt(shape, (sourceTime - voiceStart) / (end - voiceStart));
        time += mark.isVoiced ? soundRate / (highPitch * std::exp2(semitones / 12)) : unvoicedStep;
    }
    return result;
}

} // namespace kavel::data
