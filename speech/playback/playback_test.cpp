// The queue, the gathering of snippets, and the WAV file.
#include "speech/playback/wave_recorder.h"
#include "support/voice/voice_fixture.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::speech;

namespace {

// Samples as runs of one value: the value, and how many.
using Runs = std::vector<std::pair<int, std::size_t>>;

Runs runsOf(std::span<const std::uint8_t> samples) {
    Runs runs;
    for (const std::uint8_t sample : samples) {
        if (runs.empty() || runs.back().first != sample)
            runs.push_back({sample, 0});
        ++runs.back().second;
    }
    return runs;
}

// "#," is a pause of four tenths.
Records recordsOf(std::string_view zhuyin) {
    Records records;
    for (const Pcode14 code : parseSyllables(zhuyin)) {
        records.push_back({code});
        records.back().prosody.setPause(4);
    }
    return records;
}

struct Playback {
    static constexpr int capacity = 41;

    Playback() {
        const auto key = [](std::string_view zhuyin) {
            return maleVoice + pcodeToVoiceKey(parseSyllable(zhuyin));
        };
        test::writeVoice(folder, mainVoiceName,
                         {{key("ㄚ"), Samples(100, 1)},
                          {key("ㄛ"), Samples(200, 2)},
                          {key("ㄜ"), Samples(399000, 3)},
                          {key("ㄝ"), Samples(400001, 4)}});
        test::writeVoice(folder, customVoiceName, {{"xbell", Samples(10, 9)}});
        REQUIRE(voice.openVoiceFiles(folder.path()) == VoiceFiles::Opening::done);
    }

    void say(std::string_view zhuyin) { voice.queueSyllables(recordsOf(zhuyin), settings.voice, queue); }
    Runs nextBuffer() { return runsOf(voice.fillWaveChunk(queue, settings)); }

    test::TempFolder folder;
    RecordedVoice voice;
    VoiceSettings settings;
    Bytes block = Bytes(SpeechQueue::blockSize(capacity));
    SpeechQueue queue{block.data(), capacity};
};

} // namespace

TEST_CASE_FIXTURE(Playback, "a buffer runs up to a pause mark, and ends in a rest") {
    say("ㄚ ㄅㄚ ㄛ #, ㄛ");
    CHECK_FALSE(queue.takePause());
    CHECK(nextBuffer() == Runs{{1, 100}, {2, 200}, {silence, 2992}});
    settings.rest = 50;
    CHECK(settings.pauseMilliseconds(queue.takePause().value()) == 860);
    settings.snippetPercent = 25;
    CHECK(nextBuffer() == Runs{{2, 50}, {silence, 2992}});
    CHECK(queue.isPlayedOut());
}

TEST_CASE_FIXTURE(Playback, "rests lie between the syllables of a chunk") {
    settings.rest = 100;
    say("ㄚ ㄛ");
    say("ㄚ");
    CHECK(nextBuffer() == Runs{{1, 100}, {silence, 6160}, {2, 200}, {1, 100}, {silence, 2992}});
}

TEST_CASE_FIXTURE(Playback,
                  "what does not fit a buffer is shortened, put off or skipped, and never repeated") {
    settings.rest = 100;
    say("ㄜ ㄚ ㄝ");
    CHECK(nextBuffer() == Runs{{3, 399000}, {silence, 1000}});
    CHECK(nextBuffer() == Runs{{1, 100}, {silence, 6160}});
    CHECK(queue.isPlayedOut());
}

TEST_CASE_FIXTURE(Playback, "a buffer takes thirty snippets, and a full queue drops the rest") {
    for (int i = 0; i < 50; ++i)
        say("ㄚ");
    CHECK(nextBuffer()[0].second == 30 * 100);
    CHECK(nextBuffer()[0].second == (capacity - 30) * 100);
}

TEST_CASE_FIXTURE(Playback, "a custom sound is played whole") {
    settings.snippetPercent = 50;
    voice.queueSyllables(Records{{.soundKey = "xbell"}, {.soundKey = "xnone"}, {}}, maleVoice, queue);
    CHECK(nextBuffer() == Runs{{9, 9}, {silence, 2993}});
}

TEST_CASE_FIXTURE(Playback, "the shared block shows the queue, and may hold anything") {
    Records records = recordsOf("ㄚ ㄛ #,");
    records[0].position = WordPosition::first;
    records[1].position = WordPosition::last;
    voice.queueSyllables(records, maleVoice, queue);
    const auto wordAt = [&](std::size_t offset) { return ByteReader(ByteView(block).subspan(offset)).u16(); };
    CHECK(wordAt(0) == 3);
    CHECK(wordAt(48 + 2 * capacity + 4) == 0xFFFE);
    CHECK(wordAt(48 + 4 * capacity) == 0x0010); // ㄛ, with the initial 0
    CHECK(wordAt(48 + 8 * capacity + 2) == 2);
    CHECK(wordAt(48 + 18 * capacity + 2 * 6 + 2) == 0x14);

    std::ranges::fill(block, std::byte{0x7F});
    block[3] = std::byte{0xFF};
    while (!queue.isPlayedOut())
        CHECK(nextBuffer().size() == 1);
}

TEST_CASE_FIXTURE(Playback, "a WAV file holds the pauses as silence, but for a last one") {
    settings.frequency = 100;
    WaveRecorder recorder(voice, settings);
    CHECK(recorder.serialize().empty());
    recorder.record(recordsOf("ㄚ #,"));
    recorder.record(recordsOf("ㄛ #,"));
    const Bytes file = recorder.serialize();

    ByteReader reader(file);
    CHECK(reader.text(4) == "RIFF");
    CHECK(reader.u32() == file.size() - 8);
    reader.bytes(16);
    CHECK(reader.u32() == 18325);
    reader.bytes(14);
    CHECK(reader.u32() == file.size() - 46);
    const std::string_view samples = reader.text(reader.remaining());
    CHECK(runsOf(Samples(samples.begin(), samples.end())) ==
          Runs{{1, 100}, {silence, 2992 + 160 * 18325 / 1000}, {2, 200}, {silence, 2992}});
}

TEST_CASE_FIXTURE(Playback,
                  "the queue's state shows the device open, then playing, and idle after a failure") {
    using enum SpeechQueue::State;
    std::vector<SpeechQueue::State> seen;
    const auto step = [&](int result) {
        return [&, result] {
            seen.push_back(queue.state());
            return result;
        };
    };
    CHECK(handToDevice(queue, step(0), step(0)) == 0);
    CHECK(queue.state() == playing);
    CHECK(seen == std::vector{idle, deviceOpen});

    queue.setState(idle);
    CHECK(handToDevice(queue, step(0), step(7)) == 7);
    CHECK(handToDevice(queue, step(5), step(0)) == 5);
    CHECK(queue.state() == idle);
}
