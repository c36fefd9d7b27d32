// What the speech engine keeps for a process: its settings and its tables.
#pragma once

#include "speech/analysis/analysis.h"
#include "speech/kvvc32.h"
#include "speech/playback/recorded_voice.h"
#include "support/formats/big5_tables.h"

namespace kavel::speech {

class SpeechEngine {
public:
    VoiceSettings voice;
    NumberStyle numbers;
    std::optional<ToneChange> toneChange;

    // With its closing backslash.
    const std::string& getDataDir();
    void setDataDir(std::string_view folder);

    enum class UserWords { without, with };
    // Nothing when the tables do not load, of which the user has then been told. An unset tone change
    // becomes `whenUnset`. The result is good until the next call.
    std::optional<s2pAnalysis> loadS2PTables(ToneChange whenUnset, UserWords userWords = UserWords::with);
    const fakeB5Tbl& variantMap();

    SpeechError speak(std::string_view text);
    SpeechError record(std::string_view text, const std::string& path);

private:
    SpeechError queueText(std::string_view text);
    SpeechError openVoice(RecordedVoice& recorded);
    std::vector<std::string> chunksToSay(std::string_view text);

    std::string dataDir_;
    bool isDataDirSet_ = false;

    // The tables are large and never change, so they stay loaded. The user's words are read afresh.
    std::optional<dataBase4s2p> tables_;
    std::string tablesDir_;
    std::optional<fakeB5Tbl> variants_;
    std::wstring userDicNotice_; // last shown
};

} // namespace kavel::speech
