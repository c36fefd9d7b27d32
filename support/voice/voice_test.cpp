// The voice files, their keys, and the effects on samples.
#include "support/voice/voice_fixture.h"

#include "support/io/file.h"

using namespace kavel;

TEST_CASE("a syllable's key") {
    CHECK(pcodeToVoiceKey(parseSyllable("ㄅㄚ")) == "0@o1f");
    CHECK(pcodeToVoiceKey(parseSyllable("ㄓ˙")) == "e@@0f");
    CHECK(pcodeToVoiceKey(parseSyllable("ㄦˊ")) == "@@#2f");
    CHECK(pcodeToVoiceKey(parseSyllable("ㄒㄩㄥˋ")) == "dnz4f");
    CHECK(pcodeToVoiceKey({2 << 7 | 2 << 3 | 2}) == pcodeToVoiceKey(parseSyllable("ㄨㄛˇ")));
    CHECK(pcodeToVoiceKey(Pcode14::fromSymbol(',')).empty());
}

TEST_CASE("snippets are found by key, and only where the sound file has them") {
    const test::TempFolder folder;
    VoiceFiles voice;
    CHECK(voice.open(folder.path(), "V") == VoiceFiles::Opening::indexMissing);
    CHECK_FALSE(voice.find("xa"));

    test::writeVoice(folder, "V", {{"m0@o1f", {1, 2, 3}}, {"xa", {4, 5}}});
    REQUIRE(voice.open(folder.path(), "V") == VoiceFiles::Opening::done);
    Samples heard;
    voice.read(voice.find("xa").value(), 99, heard);
    voice.read(voice.find(maleVoice, parseSyllable("ㄅㄚ")).value(), 2, heard);
    CHECK(heard == Samples{4, 5, 1, 2});
    CHECK_FALSE(voice.find(femaleVoice, parseSyllable("ㄅㄚ")));
    CHECK_FALSE(voice.find("~~~~~~"));

    const std::string sounds = speechFilePath(folder.path(), "V.WAV");
    test::writeText(sounds, "1234");
    voice.open(folder.path(), "V");
    CHECK(voice.find("m0@o1f"));
    CHECK_FALSE(voice.find("xa"));

    removeFile(sounds);
    CHECK(voice.open(folder.path(), "V") == VoiceFiles::Opening::soundsMissing);
}

TEST_CASE("echo repeats a click three times, ever fainter") {
    Samples samples(130, silence);
    samples[0] = silence + 96;
    addEcho(samples, 1);
    Samples expected(130, silence);
    expected[0] += 75;
    expected[30] += 15;
    expected[60] += 7;
    expected[90] += 3;
    CHECK(samples == expected);
}

TEST_CASE("volume scales about silence") {
    Samples samples{200, 56, 255, 0};
    applyVolume(samples, fullVolume);
    CHECK(samples == Samples{200, 56, 255, 0});
    applyVolume(samples, 5);
    CHECK(samples == Samples{164, 92, 191, 64});
}
