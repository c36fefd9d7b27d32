// The soak's checkpoints. Each tells the report what it finds.
#pragma once

#include "tests/soak/gestures.h"

namespace kavel::soak {

// Enter delivers exactly the line that the centre reports, and only to the application in front.
void checkLine(User& user);

// Syllables typed at full speed, more than the line holds, come out as just as many characters.
// Does nothing unless the standard Zhuyin keyboard is in use.
void checkPassage(User& user);

// Kills the centre, at times inside a save, and checks the user's files. Then types a passage, which
// has to start the next centre and wait for it.
void checkCrash(User& user);

void checkUserFiles(Report& report);

} // namespace kavel::soak
