// Playing one buffer through the wave-out interface.
#include "support/voice/wave_device.h"

#include <utility>

namespace kavel {

MMRESULT WaveDevice::play(Samples samples, int sampleRate, HWND window) {
    const MMRESULT result = open(sampleRate, window);
    return result == MMSYSERR_NOERROR ? start(std::move(samples)) : result;
}

MMRESULT WaveDevice::open(int sampleRate, HWND window) {
    close();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = format.nAvgBytesPerSec = sampleRate;
    format.nBlockAlign = 1;
    format.wBitsPerSample = 8;
    HWAVEOUT device = nullptr;
    const MMRESULT result =
        waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW);
    if (result == MMSYSERR_NOERROR)
        device_ = device;
    return result;
}

MMRESULT WaveDevice::start(Samples samples) {
    samples_ = std::move(samples);
    header_ = {};
    header_.lpData = reinterpret_cast<char*>(samples_.data());
    header_.dwBufferLength = static_cast<DWORD>(samples_.size());
    header_.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    header_.dwLoops = 1;
    MMRESULT result = waveOutPrepareHeader(device_, &header_, sizeof header_);
    if (result == MMSYSERR_NOERROR)
        result = waveOutWrite(device_, &header_, sizeof header_);
    if (result != MMSYSERR_NOERROR)
        close();
    return result;
}

void WaveDevice::close() {
    if (const HWAVEOUT device = std::exchange(device_, nullptr)) {
        waveOutReset(device);
        waveOutUnprepareHeader(device, &header_, sizeof header_);
        waveOutClose(device);
    }
}

} // namespace kavel
