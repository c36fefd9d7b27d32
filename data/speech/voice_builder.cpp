// Reading the recordings, and filling the gaps among them.
#include "data/speech/voice_builder.h"

#include "data/sources/compiler.h"
#include "data/sources/unicode.h"
#include "data/speech/pitch.h"
#include "support/io/file.h"

#include <algorithm>
#include <fstream>

namespace kavel::data {
namespace {

constexpr float neutralToneGain = 0.7f;

// The steadier a tone, the better it bends into another.
constexpr Tone sourceTones[] = {Tone::first, Tone::second, Tone::fourth, Tone::third, Tone::neutral};

// A recording's name ends in 2, 3 or 4 for those tones, and in 1 for the neutral one.
Pcode14 syllableNamed(const std::string& name) {
    const Pcode14 code = parseSyllable(toBig5(decodeUtf8(name)).value());
    const std::size_t tone = std::string_view(" 2341").find(name.back());
    return tone == std::string_view::npos ? code : code.withTone(static_cast<Tone>(tone));
}

Sound readSound(const std::string& path) {
    const Bytes bytes = readFile(path).value();
    Sound sound;
    for (ByteReader reader(bytes); reader.canRead(1, 2);)
        sound.push_back(static_cast<std::int16_t>(reader.u16()) / 32768.f);
    return sound;
}

class Recordings {
public:
    // The two files that decode-recordings writes, without their extension.
    explicit Recordings(const std::string& path) {
        const Sound all = readSound(path + ".raw");
        std::ifstream list(path + ".txt");
        std::string name;
        for (std::size_t start = 0, end = 0; list >> name >> end; start = end) {
            if (end <= start || end > all.size())
                throw std::runtime_error("the recording of " + name + " did not decode");
            sounds_[syllableNamed(name)] = trimmed({all.begin() + start, all.begin() + end});
        }

        std::vector<float> pitches;
        for (const Pcode14 code : parseSyllables("ㄇㄚ ㄧ ㄨ ㄅㄢ ㄍㄠ ㄉㄨㄥ ㄧㄣ"))
            pitches.push_back(pitchOf(sounds_.at(code)));
        std::ranges::sort(pitches);
        highPitch_ = pitches[pitches.size() / 2];
    }

    const std::map<Pcode14, Sound>& sounds() const { return sounds_; }

    Sound derive(Pcode14 code) const {
        const Sound* source = inAnyTone(code);
        return withTone(source ? *source : splice(code), code.tone(), highPitch_);
    }

private:
    const Sound* inAnyTone(Pcode14 code) const {
        for (const Tone tone : sourceTones) {
            if (const auto found = sounds_.find(code.withTone(tone)); found != sounds_.end())
                return &found->second;
        }
        return nullptr;
    }

    // The recorded syllable with the least of this difference.
    template <typename Difference>
    const Sound& nearest(Difference difference) const {
        return *inAnyTone(std::ranges::min_element(sounds_, {}, [&](const auto& entry) {
                              return difference(entry.first);
                          })->first);
    }

    // For a syllable that was recorded in no tone: the initial of one syllable and the rhyme of another.
    Sound splice(Pcode14 code) const {
        const Sound& rhyme = nearest([&](Pcode14 other) {
            const bool startsWithVowel = other.initial() == 0 || other.initial() == 1; // ㄅ is nearly silent
            return std::tuple(other.final() != code.final(), other.medial() != code.medial(),
                              !startsWithVowel);
        });
        const std::span<const float> tail = std::span(rhyme).subspan(voicingStart(rhyme));
        if (code.initial() == 0)
            return {tail.begin(), tail.end()};

        const Sound& onset = nearest([&](Pcode14 other) {
            return std::tuple(other.initial() != code.initial(), other.medial() != code.medial(),
                              std::abs(other.final() - code.final()));
        });
        // ㄇ, ㄋ and ㄌ are voiced themselves.
        const std::size_t headLength = std::max(voicingStart(onset) + samplesIn(20), samplesIn(70));
        return spliced(std::span(onset).first(std::min(headLength, onset.size())), tail);
    }

    std::map<Pcode14, Sound> sounds_;
    float highPitch_ = 0;
};

} // namespace

std::map<std::string, Samples> buildVoices(const std::string& recordingsFolder,
                                           const std::set<Pcode14>& needed) {
    std::map<std::string, Samples> snippets;
    for (const char voice : {maleVoice, femaleVoice}) {
        const auto add = [&](Pcode14 code, const Sound& sound) {
            snippets[voice + pcodeToVoiceKey(code)] =
                levelled(sound, code.tone() == Tone::neutral ? neutralToneGain : 1);
        };
        const Recordings recordings(recordingsFolder + "/voice_" + voice);
        for (const auto& [code, sound] : recordings.sounds())
            add(code, sound);

        std::string derived;
        for (const Pcode14 code : needed) {
            if (!recordings.sounds().contains(code)) {
                add(code, recordings.derive(code));
                derived += ' ' + zhuyinText(code);
            }
        }
        report(std::string("Voice ") + voice + ": " + std::to_string(recordings.sounds().size()) +
               " recordings; derived from them:" + derived);
    }
    return snippets;
}

} // namespace kavel::data
