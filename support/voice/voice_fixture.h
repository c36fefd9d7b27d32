// For tests: a voice made of the given snippets.
#pragma once

#include "support/voice/voice_files.h"
#include "tests/support/test.h"

#include <filesystem>

namespace kavel::test {

inline void writeVoice(const TempFolder& folder, const std::string& name,
                       const std::map<std::string, Samples>& snippets) {
    std::filesystem::create_directory(folder / speechFolderName);
    const VoiceFiles::Images images = VoiceFiles::serialize(snippets);
    writeText(speechFilePath(folder.path(), name + VoiceFiles::indexExtension), asText(images.index));
    writeText(speechFilePath(folder.path(), name + VoiceFiles::soundsExtension), asText(images.sounds));
}

} // namespace kavel::test
