// The exports of kvvc32.dll.
#include "speech/analysis/character_set.h"
#include "speech/analysis/speech_code.h"
#include "speech/engine.h"
#include "speech/messages.h"
#include "speech/playback/speaker.h"
#include "speech/text/braille_text.h"
#include "speech/text/map_codes.h"
#include "support/io/file.h"
#include "support/win/code_page.h"
#include "support/win/module.h"
#include "support/win/registry.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::speech;

namespace {

constexpr int outOfMemory = static_cast<int>(SpeechError::noMemory);

SpeechEngine engine;

std::string_view textOf(const char* text) {
    return text ? text : "";
}

// Into a buffer whose size the caller has vouched for.
void giveText(std::string_view text, char* out) {
    if (out)
        copyText(text, out, text.size() + 1);
}

// The least that a size query answers, which callers have long allowed for.
std::size_t customarySize(std::string_view text) {
    constexpr std::size_t perCharacter = 9, perDigit = 16, perOtherByte = 2;
    std::size_t size = 0;
    for (const std::string_view character : splitChars(text))
        size += character.size() == 2 ? perCharacter : isDigit(character[0]) ? perDigit : perOtherByte;
    return size;
}

struct Conversion {
    std::string text;
    std::string marks;
    int result;
};

// The frame of the three conversions: without `out` it only measures.
template <typename Convert>
int convertText(std::string_view text, char* out, char* marks, Convert convert) {
    return guarded(outOfMemory, [&] {
        if (text.empty())
            return 0;
        const std::optional<s2pAnalysis> analysis = engine.loadS2PTables(ToneChange::off);
        const Conversion done = analysis ? convert(*analysis) : Conversion{{}, {}, outOfMemory};
        if (!out)
            return static_cast<int>(
                std::max({customarySize(text), done.text.size() + 1, done.marks.size() + 1}));
        giveText(done.text, out);
        giveText(done.marks, marks);
        return done.result;
    });
}

} // namespace

KAVEL_EXPORT int __stdcall KVVOC_textOut(const char* text) {
    return guarded(outOfMemory, [&] { return static_cast<int>(engine.speak(std::string(textOf(text)))); });
}

KAVEL_EXPORT int __stdcall KVVOC_textOutW(const wchar_t* text) {
    return guarded(outOfMemory, [&] { return KVVOC_textOut(narrow(text ? text : L"").c_str()); });
}

KAVEL_EXPORT int __stdcall KVVOC_bcodeOut(int character) {
    const char text[] = {static_cast<char>(character), static_cast<char>(character >> 8), '\0'};
    return KVVOC_textOut(text);
}

KAVEL_EXPORT int __stdcall KVVOC_textOutWav(const char* text, const char* path) {
    return guarded(outOfMemory, [&] {
        return static_cast<int>(
            engine.record(textOf(text), path ? path : engine.getDataDir() + "KvTTS001.wav"));
    });
}

KAVEL_EXPORT int __stdcall KVVOC_stop() {
    return commandAnySpeaker(SpeakerCommand::endPause);
}

KAVEL_EXPORT int __stdcall KVVOC_break() {
    return commandAnySpeaker(SpeakerCommand::endSpeech);
}

// A speaker holds its queue for as long as it lives and ends itself once that is played out, and between
// two messages its device is never open with all played: so speech has finished just when there is none,
// here or in the process that took this one's text.
KAVEL_EXPORT int __stdcall KVVOC_isStop() {
    return !isSpeechGoingOn();
}

KAVEL_EXPORT int __stdcall KVVOC_setParam(int rest, int frequency, int echo) {
    return guarded(false, [&] {
        saveRegInt("Nrest", std::clamp(rest, 0, VoiceSettings::maxRest));
        saveRegInt("Nfreq", std::clamp(frequency, 0, VoiceSettings::maxFrequency));
        return saveRegInt("Necho", std::clamp(echo, 0, VoiceSettings::maxEcho));
    });
}

KAVEL_EXPORT void __stdcall KVVOC_setVolume(int volume) {
    engine.voice.volume = std::clamp(volume, 1, fullVolume);
}

KAVEL_EXPORT void __stdcall KVVOC_setPercentOfWavLen(int percent) {
    engine.voice.snippetPercent = std::clamp(percent, 0, VoiceSettings::wholeSnippet);
}

KAVEL_EXPORT char __stdcall KVVOC_setVoiceType(char voice) {
    return engine.voice.voice = voice;
}

KAVEL_EXPORT int __stdcall KVVOC_autoConvertTone23(int on) {
    engine.toneChange = on ? ToneChange::on : ToneChange::off;
    return on;
}

KAVEL_EXPORT int __stdcall KVVOC_setProunceNumber2(int choice) {
    engine.numbers.liang = choice == 2;
    return choice;
}

KAVEL_EXPORT std::intptr_t __stdcall KVVOC_setProunceDigit(std::intptr_t rule) {
    engine.numbers.asNumbers = static_cast<std::uint16_t>(rule) != 0;
    return rule;
}

KAVEL_EXPORT const char* __stdcall KVVOC_setPath(const char* folder) {
    return guarded(nullptr, [&] {
        engine.setDataDir(textOf(folder));
        return engine.getDataDir().c_str();
    });
}

KAVEL_EXPORT void __stdcall KVVOC_getPath(char* buffer) {
    guarded([&] { copyText(engine.getDataDir(), buffer, buffer ? MAX_PATH : 0); });
}

KAVEL_EXPORT int __stdcall KVVOC_text2MapCode(const char* text, char* out, int withTone, int scheme) {
    return convertText(textOf(text), out, nullptr, [&](const s2pAnalysis& analysis) {
        const Reading reading = textToPhonetic(text, ChunkUse::reading, analysis, engine.variantMap());
        return Conversion{
            mapCodeText(reading, static_cast<MapScheme>(scheme), withTone), {}, shownItems(reading)};
    });
}

KAVEL_EXPORT int __stdcall KVVOC_text2ph(const char* text, char* out) {
    return KVVOC_text2MapCode(text, out, 0, static_cast<int>(MapScheme::zhuyin));
}

KAVEL_EXPORT int __stdcall KVVOC_text2Bril(const char* text, char* out, char* marks) {
    return convertText(textOf(text), out, marks, [&](const s2pAnalysis& analysis) {
        BrailleText braille = textToBraille(text, analysis);
        return Conversion{std::move(braille.cells), std::move(braille.marks), 0};
    });
}

KAVEL_EXPORT int __stdcall KVVOC_text2pcode14(const char* text, std::int32_t* codes) {
    return guarded(0, [&] {
        const auto analysis = engine.loadS2PTables(ToneChange::off, SpeechEngine::UserWords::without);
        if (!analysis || !codes)
            return 0;
        const Records records = analysis->readChunk(textOf(text));
        const int count = std::min(static_cast<int>(records.size()), maxPcodesOfText);
        for (int i = 0; i < count; ++i)
            codes[i] = records[i].code.isSyllable() ? speechCode(records[i].code) : 0;
        return count;
    });
}

KAVEL_EXPORT int __stdcall KVVOC_getPoYin(std::uint16_t character, char* out, const char* tablePath) {
    constexpr int noTable = -1;
    constexpr std::size_t longestText = 20;
    return guarded(noTable, [&] {
        const std::optional<Bytes> file = readFile(std::string(textOf(tablePath)));
        const std::optional<phoneticTbl> table = file ? phoneticTbl::parse(*file) : std::nullopt;
        if (!table)
            return noTable;
        const std::string_view readings = table->lookup(Big5Char::fromMemoryOrder(character)).value_or("");
        if (readings.empty())
            return 0;
        giveText(cutBetweenChars(readings, longestText), out);
        return 1;
    });
}

KAVEL_EXPORT int __stdcall KVVOC_getMapCode(const char* syllable, char* out, int source, int target) {
    guarded([&] {
        giveText(zhuyinToRomanization(textOf(syllable), static_cast<MapSource>(source),
                                      static_cast<MapScheme>(target), true),
                 out);
    });
    return 0;
}

KAVEL_EXPORT void __stdcall KVVOC_showLastError(int error) {
    guarded([&] { showError(static_cast<SpeechError>(error)); });
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* isProcessEnding) {
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(module);
    else if (reason == DLL_PROCESS_DETACH && hasSpeaker())
        guarded(isProcessEnding ? abandonSpeaker : endSpeech);
    return TRUE;
}
