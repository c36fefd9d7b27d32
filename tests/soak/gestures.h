// What the soak's user does, by chance.
#pragma once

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

// The keys of a random character on the standard Zhuyin keyboard.
std::string zhuyinSyllable(Dice& dice);

// Whether the settings are such that those keys go into a line that converts them.
bool typesStandardZhuyin();

} // namespace kavel::soak
