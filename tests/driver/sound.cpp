// Finding recordings in the captured sound.
#include "tests/driver/sound.h"

#include "support/win/install_folder.h"
#include "tests/driver/desktop.h"

namespace kavel::test {
namespace {

// A device that is fed late fills in with silence, also in the middle of a syllable.
std::string withoutSilence(std::string_view samples) {
    std::string sound(samples);
    std::erase(sound, static_cast<char>(silence));
    return sound;
}

} // namespace

bool holdsSyllables(std::string_view samples, std::string_view zhuyin, char voice) {
    const std::string sound = withoutSilence(samples);
    std::size_t place = 0;
    VoiceFiles files;
    files.open(getAppPath(), mainVoiceName);
    for (const Pcode14 code : parseSyllables(zhuyin)) {
        const int row = files.find(voice, code).value();
        Samples snippet;
        files.read(row, files.lengthOf(row), snippet);
        const std::string expected = withoutSilence(asText(std::as_bytes(std::span(snippet))));
        place = sound.find(expected, place);
        if (place == std::string_view::npos)
            return false;
        place += expected.size();
    }
    return true;
}

std::string SoundCapture::samples() const {
    return allSamples().substr(start_);
}

std::string SoundCapture::allSamples() {
    return std::string(asText(readFile(sandboxPath("KAVEL_SOUND")).value_or(Bytes())));
}

} // namespace kavel::test
