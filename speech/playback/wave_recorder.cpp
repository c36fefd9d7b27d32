// Rendering speech, pauses and all, and the RIFF form of it.
#include "speech/playback/wave_recorder.h"

#include <algorithm>
#include <utility>

namespace kavel::speech {

void WaveRecorder::record(std::span<const phoneticRecord> records) {
    const int capacity = std::clamp(static_cast<int>(records.size()), 1, SpeechQueue::maxCapacity);
    Bytes block(SpeechQueue::blockSize(capacity));
    SpeechQueue queue(block.data(), capacity);
    voice_.queueSyllables(records, settings_.voice, queue);

    while (!queue.isPlayedOut()) {
        if (const Samples sound = voice_.fillWaveChunk(queue, settings_); !sound.empty()) {
            samples_.resize(samples_.size() + std::exchange(pendingPause_, 0), silence);
            samples_.insert(samples_.end(), sound.begin(), sound.end());
        }
        if (const std::optional<Prosody> pause = queue.takePause())
            pendingPause_ += settings_.pauseMilliseconds(*pause) * settings_.sampleRate() / 1000;
    }
}

Bytes WaveRecorder::serialize() const {
    constexpr std::size_t formatSize = 18;
    constexpr std::size_t headerAfterSize = 38;
    if (samples_.empty())
        return {};
    ByteWriter writer;
    writer.text("RIFF");
    writer.u32(headerAfterSize + samples_.size());
    writer.text("WAVEfmt ");
    writer.u32(formatSize);
    writer.u16(1); // PCM
    writer.u16(1); // channels
    writer.u32(settings_.sampleRate());
    writer.u32(settings_.sampleRate()); // bytes a second
    writer.u16(1);                      // bytes a sample
    writer.u16(8);                      // bits a sample
    writer.u16(0);                      // extra bytes
    writer.text("data");
    writer.u32(samples_.size());
    writer.bytes(std::as_bytes(std::span(samples_)));
    return writer.take();
}

} // namespace kavel::speech
