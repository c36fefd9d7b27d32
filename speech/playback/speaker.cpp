// The speaker's window. A pause is a timer, so nothing here ever waits.
#include "speech/playback/speaker.h"

#include "support/protocol/centre_client.h"
#include "support/voice/wave_device.h"
#include "support/win/map_mem.h"
#include "support/win/module.h"
#include "support/win/registry.h"
#include "support/win/shell.h"

#include <algorithm>
#include <limits>

KAVEL_EXPORT LRESULT CALLBACK vocWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace kavel::speech {
namespace {

constexpr UINT_PTR pauseTimer = 2;

// The windows of other programs, and of earlier versions, that take part in speech.
constexpr wchar_t olderSpeakerClass[] = L"KvSpeaker";
constexpr wchar_t olderCentreClass[] = L"KAVELKVPHKVPYKVCJ1998";
constexpr const wchar_t* listenerClasses[] = {L"KVSPEECHENDKVSPEECHENDK32", L"KVSPEECHENDKVSPEECHENDK"};
constexpr UINT WM_SPEECHEND = WM_USER + 1;

// The entries that a speaker reserves for the texts that come by message. Nothing is kept in them.
constexpr const char* speechListValue = "MAXSPL";
constexpr int defaultSpeechList = 4000;

// Marks the WM_COPYDATA by which another process adds its text to this speech.
constexpr ULONG_PTR copiedTextMarker = 0x4B565350;
// A speaker that does not take a text in this time is passed by.
constexpr UINT handOverTimeoutMs = 5000;

struct Speaker {
    Speaker(RecordedVoice itsVoice, const VoiceSettings& itsSettings, TextSpeaker itsSpeakText,
            mapMem itsBlock, int capacity)
        : voice(std::move(itsVoice)), settings(itsSettings), speakText(std::move(itsSpeakText)),
          block(std::move(itsBlock)), queue(block.item(0), capacity) {}

    ~Speaker() {
        queue.clear();
        device.close();
        window.reset();
        UnregisterClassW(speakerWindowClass, thisModule());
    }

    RecordedVoice voice;
    const VoiceSettings& settings;
    TextSpeaker speakText;
    std::vector<std::uint32_t> speechList;
    mapMem block;
    SpeechQueue queue;
    OwnedWindow window;
    WaveDevice device;
    bool waiting = false; // out a pause
    bool isCallingDevice = false;
};

std::unique_ptr<Speaker> speaker;

// The speaker of another process that took the last text of this one.
HWND joinedSpeaker = nullptr;

void notifySpeechEnd() {
    const HWND centre = findCentre();
    sendCommand(centre ? centre : FindWindowW(olderCentreClass, nullptr), {Command::speechDone});
    for (const wchar_t* className : listenerClasses) {
        if (const HWND listener = FindWindowW(className, nullptr))
            SendMessageW(listener, WM_SPEECHEND, 0, 0);
    }
}

SpeechError errorOf(MMRESULT result) {
    switch (result) {
    case MMSYSERR_NOERROR:
        return SpeechError::none;
    case MMSYSERR_BADDEVICEID:
        return SpeechError::badDevice;
    case MMSYSERR_ALLOCATED:
        return SpeechError::deviceInUse;
    case MMSYSERR_NOMEM:
        return SpeechError::deviceMemory;
    case WAVERR_BADFORMAT:
        return SpeechError::badFormat;
    default:
        return SpeechError::deviceFailed;
    }
}

// False when the next slot is no pause mark, or is the last.
bool startPauseTimer() {
    const std::optional<Prosody> pause = speaker->queue.takePause();
    speaker->waiting =
        pause && !speaker->queue.isPlayedOut() &&
        SetTimer(speaker->window.get(), pauseTimer, speaker->settings.pauseMilliseconds(*pause), nullptr);
    return speaker->waiting;
}

SpeechError playWaveChunk(Samples samples) {
    speaker->isCallingDevice = true;
    const SpeechError error = errorOf(handToDevice(
        speaker->queue,
        [&] { return speaker->device.open(speaker->settings.sampleRate(), speaker->window.get()); },
        [&] { return speaker->device.start(std::move(samples)); }));
    speaker->isCallingDevice = false;
    if (error != SpeechError::none)
        endSpeech();
    return error;
}

void nextWaveChunk() {
    speaker->isCallingDevice = true;
    speaker->device.close();
    speaker->isCallingDevice = false;
    speaker->queue.setState(SpeechQueue::State::idle);
    if (!startPauseTimer())
        startSpeaking();
}

bool reserveSpeechList() {
    if (speaker->speechList.capacity() > 0)
        return true;
    const int size = getRegInt(speechListValue, defaultSpeechList);
    if (size <= 0)
        return false;
    try {
        speaker->speechList.reserve(size);
    } catch (const std::exception&) { // too large for memory, or for a vector
        return false;
    }
    return true;
}

// False when the speaker takes no texts by message.
bool speakByMessage(std::string_view text) {
    if (!reserveSpeechList())
        return false;
    const TextSpeaker speakText = speaker->speakText; // a message box on the way may end the speaker
    speakText(text);
    if (hasSpeaker())
        startSpeaking();
    return true;
}

// The address of a text means something only in this process, and another may send any number.
void speakTextAt(const char* text) {
    if (text && !IsBadStringPtrA(text, std::numeric_limits<UINT_PTR>::max()))
        speakByMessage(text);
}

// The text that another process copied to this speaker. Up to a NUL, if there is one.
bool speakCopiedText(const COPYDATASTRUCT* data) {
    if (!data || data->dwData != copiedTextMarker || (data->cbData > 0 && !data->lpData))
        return false;
    const std::string_view text(static_cast<const char*>(data->lpData), data->cbData);
    return speakByMessage(text.substr(0, text.find('\0')));
}

// True when the message is dealt with.
bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto isCommand = [&](SpeakerCommand command) {
        return message == WM_COMMAND && wParam == static_cast<WPARAM>(command);
    };
    if (message == WM_CLOSE || isCommand(SpeakerCommand::endSpeech)) {
        endSpeech();
    } else if (message == WM_DESTROY) {
        static_cast<void>(speaker->window.release()); // someone else is destroying it
        endSpeech();
    } else if (isCommand(SpeakerCommand::endPause) && speaker->waiting) {
        // Not at once: the sender may be about to add its text to this speech.
        PostMessageW(speaker->window.get(), WM_TIMER, pauseTimer, 0);
    } else if (isCommand(SpeakerCommand::speak)) {
        speakTextAt(reinterpret_cast<const char*>(lParam));
    } else if (message == WM_TIMER && wParam == pauseTimer) {
        KillTimer(speaker->window.get(), pauseTimer);
        speaker->waiting = false;
        startSpeaking();
    } else if (message == MM_WOM_DONE && speaker->device.isDone()) {
        nextWaveChunk();
    } else {
        return false;
    }
    return true;
}

} // namespace

int commandAnySpeaker(SpeakerCommand command) {
    HWND window = FindWindowW(speakerWindowClass, nullptr);
    if (!window)
        window = FindWindowW(olderSpeakerClass, nullptr);
    return window ? static_cast<int>(SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(command), 0)) : 0;
}

bool hasSpeaker() {
    return speaker != nullptr;
}

bool joinOtherSpeaker(std::string_view text) {
    joinedSpeaker = nullptr;
    const HWND other = FindWindowW(speakerWindowClass, nullptr);
    if (speaker || !other)
        return false;
    COPYDATASTRUCT data{copiedTextMarker, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
    DWORD_PTR isTaken = FALSE;
    if (!SendMessageTimeoutW(other, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                             handOverTimeoutMs, &isTaken) ||
        !isTaken)
        return false;
    joinedSpeaker = other;
    return true;
}

bool isSpeechGoingOn() {
    if (joinedSpeaker && !IsWindow(joinedSpeaker))
        joinedSpeaker = nullptr;
    return speaker || joinedSpeaker;
}

SpeechError createSpeakerWindow(RecordedVoice voice, const VoiceSettings& settings, TextSpeaker speakText) {
    const int capacity =
        std::clamp(getRegInt("MAXWIDX", SpeechQueue::defaultCapacity), 1, SpeechQueue::maxCapacity);
    mapMem block;
    if (!block.openMem(SpeechQueue::blockName, SpeechQueue::blockSize(capacity)))
        return SpeechError::noMemory;
    auto created = std::make_unique<Speaker>(std::move(voice), settings, std::move(speakText),
                                             std::move(block), capacity);

    WNDCLASSW windowClass = plainWindowClass(speakerWindowClass);
    windowClass.lpfnWndProc = vocWndProc;
    RegisterClassW(&windowClass);
    created->window.reset(CreateWindowW(speakerWindowClass, L"字轉音", WS_OVERLAPPEDWINDOW, 10, 10, 600, 200,
                                        nullptr, nullptr, thisModule(), nullptr));
    if (!created->window)
        return SpeechError::noWindow;
    speaker = std::move(created);
    return SpeechError::none;
}

void queueSyllables(std::span<const phoneticRecord> records) {
    speaker->voice.queueSyllables(records, speaker->settings.voice, speaker->queue);
}

SpeechError startSpeaking() {
    if (speaker->device.isOpen() || speaker->waiting || speaker->isCallingDevice)
        return SpeechError::none;
    while (!speaker->queue.isPlayedOut()) {
        if (Samples samples = speaker->voice.fillWaveChunk(speaker->queue, speaker->settings);
            !samples.empty())
            return playWaveChunk(std::move(samples));
        if (startPauseTimer())
            return SpeechError::none;
    }
    endSpeech();
    return SpeechError::none;
}

// Whoever gets the notice may well speak again, so the speaker is gone before it is sent.
void endSpeech() {
    if (speaker && speaker->isCallingDevice) {
        PostMessageW(speaker->window.get(), WM_CLOSE, 0, 0);
        return;
    }
    speaker.reset();
    notifySpeechEnd();
}

void abandonSpeaker() {
    if (speaker.release())
        notifySpeechEnd();
}

} // namespace kavel::speech

KAVEL_EXPORT LRESULT CALLBACK vocWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace kavel::speech;
    if (message == WM_COPYDATA) {
        const bool isTaken = kavel::guarded(false, [&] {
            return speaker && speaker->window.get() == window &&
                   speakCopiedText(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        });
        return isTaken ? TRUE : FALSE;
    }
    const bool isHandled = kavel::guarded(false, [&] {
        return speaker && speaker->window.get() == window && handleMessage(message, wParam, lParam);
    });
    return isHandled ? 0 : DefWindowProcW(window, message, wParam, lParam);
}
