// Giving a recorded syllable another tone. Its periods are cut out one by one and laid down again
// closer together or further apart, which moves the pitch and keeps the vowel.
#pragma once

#include "data/speech/sound.h"
#include "support/text/zhuyin.h"

namespace kavel::data {

// In hertz: the median over the voiced part, or 0 without one.
float pitchOf(const Sound& sound);

// The sample at which the voice sets in.
std::size_t voicingStart(const Sound& sound);

// `highPitch` is that of the speaker's first tone.
Sound withTone(const Sound& sound, Tone tone, float highPitch);

} // namespace kavel::data
