// What the soak's user does, by chance.
#pragma once

#include "support/text/zhuyin.h"
#include "tests/soak/desk.h"
#include "tests/soak/dice.h"

namespace kavel::soak {

struct User {
    Dice dice;
    Report report;
    Desk desk{report};
};

// A few keys, a click or a drag, and the wait until they have been dealt with.
void makeGesture(User& user);

Pcode14 randomSyllable(Dice& dice);
// On the standard Zhuyin keyboard, with the key of the tone.
std::string zhuyinKeysOf(Pcode14 syllable);

// Whether the settings are such that those keys go into a line that converts them.
bool typesStandardZhuyin();
void releaseCapsLock(Desk& desk);

} // namespace kavel::soak
