// Listening to what is played in the sandbox.
#pragma once

#include "support/voice/voice_files.h"

namespace kavel::test {

// Whether the installed recordings of these syllables lie in the samples, whole and in this order.
bool holdsSyllables(std::string_view samples, std::string_view zhuyin, char voice = maleVoice);

// What has been played since its construction.
class SoundCapture {
public:
    std::string samples() const;
    bool heard(std::string_view zhuyin) const { return holdsSyllables(samples(), zhuyin); }

private:
    static std::string allSamples();

    std::size_t start_ = allSamples().size();
};

} // namespace kavel::test
