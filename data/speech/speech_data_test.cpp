// The built SPKTAB, and the bending of tones.
#include "data/speech/everyday_readings.h"
#include "data/speech/pitch.h"
#include "speech/analysis/analysis_fixture.h"

#include <cmath>

using namespace kavel;
using namespace kavel::speech;
using namespace kavel::data;

namespace {

const dataBase4s2p& tables() {
    static const dataBase4s2p loaded = std::get<dataBase4s2p>(dataBase4s2p::load(KAVEL_TABLES_DIR));
    return loaded;
}

} // namespace

TEST_CASE("everyday text is read right") {
    const auto said = [](std::string_view text) {
        return test::said(s2pAnalysis{tables(), {}, ToneChange::on}.readChunk(text));
    };
    CHECK(said("你好，銀行。行走") == "ㄋㄧˊ ㄏㄠˇ | ㄧㄣˊ ㄏㄤˊ | ㄒㄧㄥˊ ㄗㄡˇ");
    CHECK(said("音樂使人快樂") == "ㄧㄣ ㄩㄝˋ ㄕˇ ㄖㄣˊ ㄎㄨㄞˋ ㄌㄜˋ");
    CHECK(said("2008年10月") == "ㄦˋ ㄌㄧㄥˊ ㄌㄧㄥˊ ㄅㄚ ㄋㄧㄢˊ ㄕˊ ㄩㄝˋ");
    CHECK(said("$1500元") == "ㄧˋ ㄑㄧㄢ ㄨˊ ㄅㄞˇ ㄩㄢˊ");
    CHECK(said("Az９ㄅ") == "ㄟ ㄌㄧˋ ㄐㄧㄡˇ ㄅ");
}

// A character whose reading its neighbours tell is a word of the tables in each of its readings; a
// reading that the user excludes still never stands, whether the neighbours call for it or not.
TEST_CASE("a reading that the user excludes holds for characters read by their neighbours") {
    const auto saidWith = [](std::string_view lines, std::string_view text) {
        return test::said(
            s2pAnalysis{tables(), customBase4s2p::parse(lines), ToneChange::off}.readChunk(text));
    };
    CHECK(saidWith("", "哥哥在彈吉他") == "ㄍㄜ ㄍㄜ˙ ㄗㄞˋ ㄊㄢˊ ㄐㄧˊ ㄊㄚ");
    CHECK(saidWith("%彈 ㄊㄢˊ", "哥哥在彈吉他") == "ㄍㄜ ㄍㄜ˙ ㄗㄞˋ ㄉㄢˋ ㄐㄧˊ ㄊㄚ");
    CHECK(saidWith("%彈 ㄉㄢˋ", "哥哥在彈吉他") == "ㄍㄜ ㄍㄜ˙ ㄗㄞˋ ㄊㄢˊ ㄐㄧˊ ㄊㄚ");
    CHECK(saidWith("%行 ㄒㄧㄥˊ", "他說行") == "ㄊㄚ ㄕㄨㄛ ㄏㄤˊ");
}

// The change of third tones alters no choice of reading.
std::string withThirdTonesChanged(std::string reading) {
    for (std::size_t at = 0; (at = reading.find("ˇ", at)) != std::string::npos;)
        reading.replace(at, std::string_view("ˇ").size(), "ˊ");
    return reading;
}

TEST_CASE("everyday words whose characters have several readings are read as they are said") {
    const s2pAnalysis plain{tables(), {}, ToneChange::off};
    const s2pAnalysis changing{tables(), {}, ToneChange::on};
    std::string misread;
    for (const auto& [text, reading] : everydayReadings) {
        if (const std::string said = test::said(plain.readChunk(text)); said != reading)
            misread += std::string(text) + ": " + said + "\n";
        if (const std::string said = test::said(changing.readChunk(text));
            withThirdTonesChanged(said) != withThirdTonesChanged(std::string(reading)))
            misread += std::string(text) + " with the tones changed: " + said + "\n";
    }
    CHECK(misread == "");
}

TEST_CASE("every ideograph has a reading, and every reading a sound in both voices") {
    VoiceFiles files;
    REQUIRE(files.open(KAVEL_TABLES_DIR, mainVoiceName) == VoiceFiles::Opening::done);
    const auto hasSound = [&](Pcode14 code) {
        return std::ranges::all_of(std::array{maleVoice, femaleVoice}, [&](char voice) {
            const std::size_t length = files.lengthOf(files.find(voice, code).value_or(-1));
            return length >= samplesIn(60) && length <= samplesIn(900);
        });
    };

    std::string unread, unheard;
    for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal) {
        const Big5Char character = Big5Char::fromOrdinal(ordinal);
        if (character.isIdeograph() && !tables().readings.readingOf(character))
            unread += character.text();
        for (std::uint8_t number = 0; tables().readings.readingOf(character, number).isSyllable(); ++number) {
            const Pcode14 code = tables().readings.readingOf(character, number);
            if (!hasSound(code) || (code.tone() == Tone::third && !hasSound(code.withTone(Tone::second))))
                unheard += pcodeToVoiceKey(code) + ' ';
        }
    }
    CHECK(unread == "");
    CHECK(unheard == "");
}

TEST_CASE("a level vowel is bent into a rising and a falling tone") {
    constexpr int period = 60;
    constexpr float pitch = static_cast<float>(soundRate) / period;
    Sound vowel(samplesIn(400));
    for (std::size_t i = 0; i < vowel.size(); ++i)
        vowel[i] = std::exp(-0.08f * static_cast<float>(i % period)) *
                   std::cos(0.4f * static_cast<float>(i % period));
    CHECK(pitchOf(vowel) == doctest::Approx(pitch));

    const auto endOverStart = [&](Tone tone) {
        const Sound bent = withTone(vowel, tone, pitch);
        return pitchOf({bent.end() - samplesIn(100), bent.end()}) /
               pitchOf({bent.begin(), bent.begin() + samplesIn(100)});
    };
    CHECK(endOverStart(Tone::second) > 1.15f);
    CHECK(endOverStart(Tone::fourth) < 0.75f);
}
