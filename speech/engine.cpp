// Loading what speech needs, and the way of a text to the speaker or to a file.
#include "speech/engine.h"

#include "speech/analysis/character_set.h"
#include "speech/messages.h"
#include "speech/playback/speaker.h"
#include "speech/playback/wave_recorder.h"
#include "speech/text/chunks.h"
#include "support/io/path.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"

#include <algorithm>

namespace kavel::speech {

const std::string& SpeechEngine::getDataDir() {
    if (!isDataDirSet_)
        dataDir_ = getAppPath();
    return dataDir_;
}

void SpeechEngine::setDataDir(std::string_view folder) {
    dataDir_ = asFolder(cutBetweenChars(folder, MAX_PATH - 1));
    isDataDirSet_ = true;
}

std::optional<s2pAnalysis> SpeechEngine::loadS2PTables(ToneChange whenUnset, UserWords userWords) {
    toneChange = toneChange.value_or(whenUnset);
    const std::string folder = getDataDir();
    while (!tables_ || tablesDir_ != folder) {
        std::variant<dataBase4s2p, TableFault> loaded = dataBase4s2p::load(folder);
        if (auto* tables = std::get_if<dataBase4s2p>(&loaded)) {
            tables_ = std::move(*tables);
            tablesDir_ = folder;
        } else if (!showTableFault(std::get<TableFault>(loaded), folder)) {
            return std::nullopt;
        }
    }

    s2pAnalysis analysis{*tables_, {}, *toneChange, numbers};
    if (userWords == UserWords::with) {
        const std::string asked = speechFilePath(folder, customBase4s2p::fileName);
        const UserDicFile file = customBase4s2p::loadUserDic(asked);
        analysis.userWords = customBase4s2p::parse(file.text);
        // The words are read afresh for every text, but the user is told once.
        if (std::wstring notice = userDicNotice(file, asked); notice != userDicNotice_) {
            userDicNotice_ = std::move(notice);
            if (!userDicNotice_.empty())
                showNotice(userDicNotice_);
        }
    }
    return analysis;
}

const fakeB5Tbl& SpeechEngine::variantMap() {
    if (!variants_) {
        const Bytes file = readFile(speechFilePath(getDataDir(), fakeB5Tbl::fileName)).value_or(Bytes());
        variants_ = fakeB5Tbl::parse(file).value_or(fakeB5Tbl());
    }
    return *variants_;
}

SpeechError SpeechEngine::speak(std::string_view text) {
    // The text follows what is being said, in this process or another. All speakers share one queue, so
    // one that will not take the text has to go.
    commandAnySpeaker(SpeakerCommand::endPause);
    if (joinOtherSpeaker(text))
        return SpeechError::none;
    if (!hasSpeaker())
        commandAnySpeaker(SpeakerCommand::endSpeech);

    const SpeechError error = queueText(text);
    if (error == SpeechError::none && hasSpeaker())
        return startSpeaking();
    endSpeech();
    return error;
}

SpeechError SpeechEngine::queueText(std::string_view text) {
    toneChange = toneChange.value_or(ToneChange::on);
    const std::vector<std::string> chunks = chunksToSay(text);
    if (chunks.empty())
        return SpeechError::none;

    if (!hasSpeaker()) {
        RecordedVoice recorded;
        SpeechError error = openVoice(recorded);
        if (error == SpeechError::none)
            error = createSpeakerWindow(std::move(recorded), voice,
                                        [this](std::string_view more) { queueText(more); });
        if (error != SpeechError::none)
            return error;
    }

    const std::optional<s2pAnalysis> analysis = loadS2PTables(ToneChange::on);
    if (!analysis)
        return SpeechError::tablesFailed;
    // The speaker may have ended while a message box asked for another try.
    for (auto chunk = chunks.begin(); chunk != chunks.end() && hasSpeaker(); ++chunk)
        queueSyllables(analysis->readChunk(*chunk));
    return SpeechError::none;
}

SpeechError SpeechEngine::record(std::string_view text, const std::string& path) {
    if (voice.voice != femaleVoice)
        voice.voice = maleVoice;
    RecordedVoice recorded;
    if (const SpeechError error = openVoice(recorded); error != SpeechError::none)
        return error;
    const std::optional<s2pAnalysis> analysis = loadS2PTables(ToneChange::on);
    if (!analysis)
        return SpeechError::tablesFailed;

    WaveRecorder recorder(recorded, voice);
    for (const std::string& chunk : chunksToSay(text))
        recorder.record(analysis->readChunk(chunk));
    return replaceFile(path, recorder.serialize()) ? SpeechError::none : SpeechError::targetFailed;
}

// Each speech starts with the settings that the user has stored.
SpeechError SpeechEngine::openVoice(RecordedVoice& recorded) {
    voice.rest = std::clamp(getRegInt(restValue, voice.rest), 0, VoiceSettings::maxRest);
    voice.frequency = std::clamp(getRegInt(frequencyValue, voice.frequency), 0, VoiceSettings::maxFrequency);
    voice.echo = std::clamp(getRegInt(echoValue, voice.echo), 0, VoiceSettings::maxEcho);

    switch (recorded.openVoiceFiles(getDataDir())) {
    case VoiceFiles::Opening::indexMissing:
        return SpeechError::indexMissing;
    case VoiceFiles::Opening::indexUnreadable:
        return SpeechError::indexUnreadable;
    case VoiceFiles::Opening::soundsMissing:
        return SpeechError::soundsMissing;
    case VoiceFiles::Opening::done:
        break;
    }
    return SpeechError::none;
}

std::vector<std::string> SpeechEngine::chunksToSay(std::string_view text) {
    std::vector<std::string> chunks = splitIntoChunks(skipLeadingPunct(text), ChunkUse::speech, variantMap());
    std::erase_if(chunks, [](const std::string& chunk) { return chunk.size() == 1 && isDigit(chunk[0]); });
    return chunks;
}

} // namespace kavel::speech
