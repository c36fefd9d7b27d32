// The learning wizard, from its start-up to its closing message.
#pragma once

#include "learn/text_run.h"

namespace kavel::learn {

// True when it came to a run, which may have changed the user's words however it ended.
bool autoLearn(LearnSettings settings);

} // namespace kavel::learn
