// From analysed syllables to sound: queueing their snippets, and gathering these into buffers.
#pragma once

#include "speech/playback/speech_queue.h"
#include "support/voice/voice_files.h"

namespace kavel::speech {

struct VoiceSettings {
    static constexpr int maxRest = 200;
    static constexpr int maxFrequency = 100;
    static constexpr int maxEcho = 100;
    static constexpr int wholeSnippet = 100;

    int rest = 0;
    int frequency = normalFrequency;
    int echo = 0;
    int volume = fullVolume;
    int snippetPercent = wholeSnippet;
    char voice = maleVoice;

    int sampleRate() const { return sampleRateOf(frequency); }
    int pauseMilliseconds(const Prosody& prosody) const;
};

class RecordedVoice {
public:
    static constexpr std::size_t bufferSize = 400000;
    static constexpr int snippetsPerBuffer = 30;

    // The custom voice may be missing; its sounds are then left out.
    VoiceFiles::Opening openVoiceFiles(std::string_view dataFolder);

    // The records of one chunk of text. Those without a recording are left out.
    void queueSyllables(std::span<const phoneticRecord> records, char voice, SpeechQueue& queue) const;

    // Takes slots off the queue, up to the next pause mark, and gives their sound with its rests.
    Samples fillWaveChunk(SpeechQueue& queue, const VoiceSettings& settings) const;

private:
    VoiceFiles main_;
    VoiceFiles custom_;
};

} // namespace kavel::speech
