// Finding recordings in the captured sound.
#include "tests/driver/sound.h"

#include "support/win/install_folder.h"
#include "tests/driver/desktop.h"

namespace kavel::test {

bool holdsSyllables(std::string_view samples, std::string_view zhuyin, char voice) {
    VoiceFiles files;
    files.open(getAppPath(), mainVoiceName);
    for (const Pcode14 code : parseSyllables(zhuyin)) {
        const int row = files.find(voice, code).value();
        Samples snippet;
        files.read(row, files.lengthOf(row), snippet);
        const std::size_t place = samples.find(asText(std::as_bytes(std::span(snippet))));
        if (place == std::string_view::npos)
            return false;
        samples.remove_prefix(place + snippet.size());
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
