// Queueing snippets and gathering them.
#include "speech/playback/recorded_voice.h"

#include <algorithm>
#include <limits>

namespace kavel::speech {
namespace {

// In samples.
constexpr std::size_t restStep = 176;
constexpr std::size_t closingRest = 17 * restStep;
constexpr std::size_t echoTailStep = 90;

// The slower the voice, the longer its rests. A buffer and a clause end in one even when there are none.
std::size_t restAfter(const QueueSlot& slot, bool closes, const VoiceSettings& settings) {
    std::size_t rest = 0;
    if (slot.nextCode.isSyllable() && !slot.endsChunk)
        rest = ((normalFrequency - settings.frequency) * 70 / 150 + 35) * settings.rest / 100 * restStep;
    return rest == 0 && closes ? closingRest : rest;
}

void addSilence(Samples& samples, std::size_t length) {
    samples.resize(std::min(samples.size() + length, RecordedVoice::bufferSize), silence);
}

} // namespace

int VoiceSettings::pauseMilliseconds(const Prosody& prosody) const {
    const int base = prosody.pause() == 0 ? 80 : 100 * prosody.pause();
    const int atSpeed = base + base * (normalFrequency - frequency) * 2 / 150;
    return 2 * (atSpeed * (rest + 30) / 80) + 60;
}

VoiceFiles::Opening RecordedVoice::openVoiceFiles(std::string_view dataFolder) {
    custom_.open(dataFolder, customVoiceName);
    return main_.open(dataFolder, mainVoiceName);
}

void RecordedVoice::queueSyllables(std::span<const phoneticRecord> records, char voice,
                                   SpeechQueue& queue) const {
    const phoneticRecord nothing;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto neighbour = [&](int distance) -> const phoneticRecord& {
            return i + distance < records.size() ? records[i + distance] : nothing;
        };
        const phoneticRecord& record = records[i];
        if (record.code.isSymbol()) {
            queue.push({.prosody = record.prosody});
            continue;
        }
        const auto row = record.code ? main_.find(voice, record.code) : custom_.find(record.soundKey);
        if (!row || *row > std::numeric_limits<std::int16_t>::max())
            continue;
        queue.push({.row = *row,
                    .isCustom = !record.code,
                    .endsChunk = i + 1 == records.size(),
                    .nextCode = neighbour(1).code,
                    .position = record.position,
                    .previousPosition = neighbour(-1).position,
                    .nextPosition = neighbour(1).position,
                    .nextButOnePosition = neighbour(2).position});
    }
}

Samples RecordedVoice::fillWaveChunk(SpeechQueue& queue, const VoiceSettings& settings) const {
    const int start = queue.position();
    const int end = std::min(queue.length(), start + snippetsPerBuffer);
    Samples samples;
    int next = start;
    for (; next < end; ++next) {
        const QueueSlot slot = queue[next];
        if (slot.isPause()) {
            // The echo needs room to die away. At the head of a buffer that silence is the whole pause.
            addSilence(samples, settings.echo * echoTailStep);
            if (next == start && !samples.empty())
                continue;
            break;
        }

        const VoiceFiles& files = slot.isCustom ? custom_ : main_;
        const int percent = slot.isCustom ? VoiceSettings::wholeSnippet : settings.snippetPercent;
        const auto length = std::uint64_t{files.lengthOf(slot.row)} * percent / VoiceSettings::wholeSnippet;
        if (length > bufferSize)
            continue;
        if (samples.size() + length > bufferSize)
            break;
        files.read(slot.row, static_cast<std::size_t>(length), samples);
        if (slot.isCustom && !samples.empty())
            samples.back() = silence;
        addSilence(samples, restAfter(slot, next + 1 == end || queue[next + 1].isPause(), settings));
    }
    queue.advance(next - start);
    addEcho(samples, settings.echo);
    applyVolume(samples, settings.volume);
    return samples;
}

} // namespace kavel::speech
