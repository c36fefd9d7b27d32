// Speech gathered for a WAV file in place of the device.
#pragma once

#include "speech/playback/recorded_voice.h"

namespace kavel::speech {

class WaveRecorder {
public:
    WaveRecorder(const RecordedVoice& voice, const VoiceSettings& settings)
        : voice_(voice), settings_(settings) {}

    // The records of one chunk of text.
    void record(std::span<const phoneticRecord> records);

    // The file's contents, which are empty when nothing was said.
    Bytes serialize() const;

private:
    const RecordedVoice& voice_;
    VoiceSettings settings_;
    Samples samples_;
    std::size_t pendingPause_ = 0; // in samples; one at the very end is not heard, nor written
};

} // namespace kavel::speech
