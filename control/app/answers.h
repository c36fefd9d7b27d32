// The commands with which other programs ask about the line, or change the user's dictionary.
#pragma once

#include "support/text/big5.h"

namespace kavel {

void answerStatus();
void answerSameSound();
void answerReading(Big5Char character);

void addVocFromBlock();
void delVocFromBlock();

} // namespace kavel
