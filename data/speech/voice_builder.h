// The snippets of both voices, made of the decoded recordings.
#pragma once

#include "support/voice/voice_files.h"

#include <set>

namespace kavel::data {

// By key: every recording, and for each needed syllable that has none a sound derived from its nearest.
std::map<std::string, Samples> buildVoices(const std::string& recordingsFolder,
                                           const std::set<Pcode14>& needed);

} // namespace kavel::data
