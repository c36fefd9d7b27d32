// What the control centre asks of speech. This base is the silent voice.
#pragma once

#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <optional>

namespace kavel {

class Voice {
public:
    virtual ~Voice() = default;

    // The short paths, which stay silent unless the shared state has `speechOn`.
    virtual void speakText(std::string_view /*prompt*/) {}
    virtual void speakBig5Char(Big5Char) {}
    virtual void speakSyllables(Pcode14) {}
    // Opens the voice files, and tells the user when they cannot be.
    virtual bool openPlayer() { return false; }
    // Drops the syllables that wait, and closes the wave player.
    virtual void stopPlayer() {}
    // The settings of pitch, rests and echo have changed.
    virtual void loadSpeechParams() {}

    // Whole texts, through the speech engine. The shared state has `speaking` while one is read.
    virtual void speakTextBySyllable(std::string_view /*text*/) {}
    // The speak button: stops the reading, or else reads the clipboard.
    virtual void initSpeechEngine() {}
    // Ends the reading, if there is one, and clears `speaking`.
    virtual void stopSpeech() {}
    // Cuts short the pause in which the reading waits; the reading goes on.
    virtual void interruptSpeech() {}

    // One Zhuyin reading for each character of a run of ideographs, each followed by a blank.
    // Nothing when the speech tables are missing.
    virtual std::optional<std::string> getPhoneticText(std::string_view /*run*/) { return std::nullopt; }
};

} // namespace kavel
