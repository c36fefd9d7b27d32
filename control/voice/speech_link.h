// The control centre's voice. Short texts go to its own player, long ones to the speech engine.
#pragma once

#include "control/input/voice.h"
#include "control/voice/wave_player.h"

namespace kavel {

class speechLink final : public Voice {
public:
    void speakText(std::string_view prompt) override;
    void speakBig5Char(Big5Char character) override;
    void speakSyllables(Pcode14 code) override;
    bool openPlayer() override { return player_.open(); }
    void stopPlayer() override { player_.close(); }
    void loadSpeechParams() override;

    void speakTextBySyllable(std::string_view text) override;
    void initSpeechEngine() override;
    void stopSpeech() override;
    void interruptSpeech() override;

    std::optional<std::string> getPhoneticText(std::string_view run) override;

private:
    void speakClipboard();

    wavePlayer player_;
};

} // namespace kavel
