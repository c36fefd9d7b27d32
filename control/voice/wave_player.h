// The control centre's own player, which says typed characters and prompts without the speech engine.
#pragma once

#include "control/voice/voice_queue.h"
#include "support/text/big5.h"
#include "support/voice/wave_device.h"
#include "support/win/handles.h"

namespace kavel {

struct KavelShareMem;

// Copies the pitch, the rests and the echo of the settings into the shared state.
void loadSpeechParams(KavelShareMem& state);

class wavePlayer {
public:
    // The user is told of a failure, after which the player stays silent for the rest of the run.
    bool open();
    void close();

    // These only queue. The device is opened from a posted message, so that no key waits for it.
    void speakChar(Big5Char character);
    void speakText(std::string_view text);
    void queueCodes(std::span<const Pcode14> codes);

private:
    enum class FileState { closed, open, failed };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool createWindow();
    void playGroup();

    FileState state_ = FileState::closed;
    VoiceFiles files_;
    voiceQueue queue_;
    OwnedWindow window_;
    WaveDevice device_;
};

} // namespace kavel
