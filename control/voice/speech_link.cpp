// Handing texts to the speech engine, and keeping the shared state true to what it does.
#include "control/voice/speech_link.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/ui/clipboard.h"
#include "control/voice/pieces.h"
#include "control/windows/toolbar/toolbar.h"
#include "speech/kvvc32.h"
#include "support/win/install_folder.h"

#include <algorithm>
#include <functional>

namespace kavel {
namespace {

constexpr std::size_t longestPrompt = 18;

// Whole texts are read with rests between the syllables, unless the user has chosen otherwise.
constexpr int restOfTexts = 50;

// The one character that goes to the engine even when it is typed.
constexpr Big5Char engineCharacter = "弋"_b5;

bool hasVoiceFiles() {
    return fileExists(speechFilePath(getAppPath(), std::string(mainVoiceName) + VoiceFiles::indexExtension));
}

// The engine may have had nothing to say, so it is asked.
void publishSpeaking() {
    sharedState().speaking = !KVVOC_isStop();
    refreshToolbar();
}

// False when the text could not be spoken.
bool handToEngine(const std::function<int()>& textOut) {
    KavelShareMem& state = sharedState();
    if (!hasVoiceFiles()) {
        state.speechOn = false;
        return false;
    }
    const std::uint32_t wasBusy = state.centreBusy;
    state.centreBusy = true;
    KVVOC_autoConvertTone23(true);
    const int error = textOut();
    state.centreBusy = wasBusy;
    if (error == static_cast<int>(SpeechError::none))
        return true;
    ReplyMessage(TRUE); // the application whose key led here must not wait for the message box
    KVVOC_showLastError(error);
    return false;
}

bool speakPiece(const std::string& piece) {
    return handToEngine([&] { return KVVOC_textOut(piece.c_str()); });
}

} // namespace

void speechLink::speakText(std::string_view prompt) {
    if (sharedState().speechOn)
        player_.speakText(cutBetweenChars(prompt, longestPrompt));
}

void speechLink::speakBig5Char(Big5Char character) {
    if (!sharedState().speechOn)
        return;
    if (character == engineCharacter)
        speakPiece(character.text());
    else
        player_.speakChar(character);
}

void speechLink::speakSyllables(Pcode14 code) {
    if (sharedState().speechOn)
        player_.queueCodes({&code, 1});
}

void speechLink::loadSpeechParams() {
    kavel::loadSpeechParams(sharedState());
}

void speechLink::speakTextBySyllable(std::string_view text) {
    const bool isGb = setting::OCodePg.get() == OutputCode::simplified;
    for (const std::string& piece : speechPiecesOf(isGb ? centre().tables().gb().convertText(text) : text)) {
        if (!speakPiece(piece))
            break;
    }
    publishSpeaking();
}

void speechLink::initSpeechEngine() {
    if (sharedState().speaking)
        return stopSpeech();
    const auto lowByte = [](int value) { return static_cast<std::uint8_t>(value); };
    KVVOC_setPath(getAppPath().c_str());
    KVVOC_setParam(lowByte(IntSetting{setting::nRest.name, restOfTexts}.get()), lowByte(setting::nFreq.get()),
                   lowByte(setting::nEcho.get()));
    speakClipboard();
}

void speechLink::speakClipboard() {
    const std::optional<std::wstring> text = getClipboardText(centre().window());
    if (text && handToEngine([&] { return KVVOC_textOutW(text->c_str()); }))
        sharedState().speechOn = setting::SyncTalk.isOn(); // which missing voice files may have cleared
    publishSpeaking();
}

// The engine answers the break with Command::speechDone, which comes back here. The speech of another
// program is not ours to end.
void speechLink::stopSpeech() {
    if (!sharedState().speaking)
        return;
    if (!KVVOC_isStop())
        KVVOC_break();
    publishSpeaking();
}

void speechLink::interruptSpeech() {
    KVVOC_stop();
}

// The engine's tables are enough for a reading; the voice files are not needed.
std::optional<std::string> speechLink::getPhoneticText(std::string_view run) {
    const std::string text(run);
    KVVOC_autoConvertTone23(false); // a written reading shows the dictionary's tones
    const int size = KVVOC_text2ph(text.c_str(), nullptr);
    std::vector<char> reading(std::max(size, 1));
    if (size <= 0 || KVVOC_text2ph(text.c_str(), reading.data()) < 0)
        return std::nullopt;
    return reading.data();
}

} // namespace kavel
