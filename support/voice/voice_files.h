// A recorded voice: NAME.WAV holds the snippets one after another, and NAME.NDX says where each starts.
#pragma once

#include "support/io/bytes.h"
#include "support/text/zhuyin.h"
#include "support/voice/samples.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kavel {

inline constexpr char speechFolderName[] = "SPKTAB";
inline constexpr char mainVoiceName[] = "OKMAIN";
inline constexpr char customVoiceName[] = "CUSTOM";

// The letter that heads every key of the main voice.
inline constexpr char maleVoice = 'm';
inline constexpr char femaleVoice = 'w';

// A file in the SPKTAB of the data folder.
std::string speechFilePath(std::string_view dataFolder, std::string_view name);

// ㄅㄚ is "0@o1f". Empty for a code that can have no recording.
std::string pcodeToVoiceKey(Pcode14 code);

class VoiceFiles {
public:
    static constexpr char indexExtension[] = ".NDX";
    static constexpr char soundsExtension[] = ".WAV";

    enum class Opening { done, indexMissing, indexUnreadable, soundsMissing };
    Opening open(std::string_view dataFolder, const std::string& name);

    // The row of a key. One whose snippet does not lie in the sound file counts as missing.
    std::optional<int> find(std::string_view key) const;
    std::optional<int> find(char voice, Pcode14 code) const { return find(voice + pcodeToVoiceKey(code)); }

    // In samples; 0 for a row that is missing.
    std::size_t lengthOf(int row) const;
    // Appends the start of a row's snippet.
    void read(int row, std::size_t length, Samples& out) const;

    struct Images {
        Bytes index;
        Bytes sounds;
    };
    static Images serialize(const std::map<std::string, Samples>& snippets);

private:
    struct Row {
        std::string key;
        std::uint32_t offset;
    };
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::vector<Row> rows_;
    std::unique_ptr<std::FILE, CloseFile> sounds_;
    std::size_t soundsSize_ = 0;
};

} // namespace kavel
