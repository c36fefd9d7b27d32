// The default wave device, held for the time of one buffer.
#pragma once

#include "support/voice/samples.h"

#include <windows.h>

#include <mmsystem.h>

namespace kavel {

// While the device opens or closes, messages that other threads have sent may be dispatched.
class WaveDevice {
public:
    WaveDevice() = default;
    WaveDevice(const WaveDevice&) = delete;
    WaveDevice& operator=(const WaveDevice&) = delete;
    ~WaveDevice() { close(); }

    // Opens the device and starts the samples; the window gets MM_WOM_DONE at their end. After a
    // failure the device is closed.
    MMRESULT play(Samples samples, int sampleRate, HWND window);
    // The same in two steps.
    MMRESULT open(int sampleRate, HWND window);
    MMRESULT start(Samples samples);

    bool isOpen() const { return device_ != nullptr; }
    // A buffer that was cut off is reported too, and maybe after the next has begun: ask this first.
    bool isDone() const { return isOpen() && (header_.dwFlags & WHDR_DONE); }

    void close();

private:
    HWAVEOUT device_ = nullptr;
    WAVEHDR header_{};
    Samples samples_;
};

} // namespace kavel
