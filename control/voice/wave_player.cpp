// From characters to the wave device, a group of syllables to a buffer.
#include "control/voice/wave_player.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/ui/dialogs.h"
#include "control/windows/info/info_dialogs.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "support/win/shell.h"

#include <utility>

namespace kavel {
namespace {

constexpr wchar_t windowClassName[] = L"KavelWavePlayer";
constexpr UINT WM_PLAY = WM_USER;
constexpr std::size_t longestGroup = 6;

Pcode14 charCode(Big5Char character) {
    if (character.isSymbol())
        return parseSyllable(character.text());
    const CharTables& tables = centre().tables();
    return tables.base().pcode(tables.soundAlikes().map(character));
}

const char* deviceErrorText(MMRESULT result) {
    switch (result) {
    case MMSYSERR_BADDEVICEID:
        return "The specified device ID is out of range.";
    case MMSYSERR_ALLOCATED:
        return "The specified resource is already allocated.";
    case MMSYSERR_NOMEM:
        return "The system is unable to allocate or lock memory.";
    case WAVERR_BADFORMAT:
        return "The system attempted to open with an unsupported wave format.";
    default:
        return "Open Speaker Fail!";
    }
}

} // namespace

void loadSpeechParams(KavelShareMem& state) {
    state.freq = static_cast<std::uint8_t>(setting::nFreq.get());
    state.rest = static_cast<std::uint8_t>(setting::nRest.get());
    state.echo = static_cast<std::uint8_t>(setting::nEcho.get());
}

bool wavePlayer::open() {
    if (state_ != FileState::closed)
        return state_ == FileState::open;
    loadSpeechParams(sharedState());
    const VoiceFiles::Opening opening = files_.open(getAppPath(), mainVoiceName);
    if (opening == VoiceFiles::Opening::done && createWindow()) {
        state_ = FileState::open;
        return true;
    }

    const DWORD error = GetLastError();
    state_ = FileState::failed;
    if (opening != VoiceFiles::Opening::indexMissing)
        showMsgBox(narrow(systemErrorText(error)));
    else if (sharedState().speechOn)
        showSpeechMissingDlg();
    return false;
}

void wavePlayer::close() {
    if (state_ != FileState::open)
        return;
    device_.close();
    window_.reset();
    queue_ = {};
    files_ = {};
    state_ = FileState::closed;
}

void wavePlayer::speakChar(Big5Char character) {
    queueCodes({{charCode(character)}});
}

void wavePlayer::speakText(std::string_view text) {
    std::vector<Pcode14> group;
    for (const std::string_view character : splitChars(text)) {
        if (const Pcode14 code = character.size() == 2 ? charCode(Big5Char::at(character)) : Pcode14{})
            group.push_back(code);
        if (group.size() == longestGroup)
            queueCodes(std::exchange(group, {}));
    }
    queueCodes(group);
}

void wavePlayer::queueCodes(std::span<const Pcode14> codes) {
    if (codes.empty() || !open())
        return;
    if (queue_.add(codes, files_))
        device_.close();
    PostMessageW(window_.get(), WM_PLAY, 0, 0);
}

bool wavePlayer::createWindow() {
    WNDCLASSW windowClass = plainWindowClass(windowClassName);
    windowClass.lpfnWndProc = windowProc;
    RegisterClassW(&windowClass);
    window_.reset(
        CreateWindowW(windowClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, thisModule(), nullptr));
    return window_ && SetPropW(window_.get(), windowClassName, this);
}

LRESULT CALLBACK wavePlayer::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PLAY && message != MM_WOM_DONE)
        return DefWindowProcW(window, message, wParam, lParam);
    if (auto* player = static_cast<wavePlayer*>(GetPropW(window, windowClassName)))
        guarded([&] { player->playGroup(); });
    return 0;
}

// Without a device the group stays, and is tried again with the next syllable.
void wavePlayer::playGroup() {
    if (device_.isDone())
        device_.close();
    KavelShareMem& state = sharedState();
    while (!device_.isOpen() && !queue_.isEmpty()) {
        loadSpeechParams(state);
        voiceQueue::Group group = queue_.nextGroup(files_);
        addEcho(group.samples, state.echo);
        const MMRESULT result = group.samples.empty() ? MMSYSERR_NOERROR
                                                      : device_.play(std::move(group.samples),
                                                                     sampleRateOf(state.freq), window_.get());
        if (result != MMSYSERR_NOERROR)
            return setting::SpeakErr.set(deviceErrorText(result));
        queue_.remove(group);
    }
}

} // namespace kavel
