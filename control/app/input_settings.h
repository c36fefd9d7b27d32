// The switches of typing, each with all that follows from it: the stored setting, the engine, the
// line, the toolbar and the spoken name.
#pragma once

#include "control/input/kinds.h"

#include <string_view>

namespace kavel {

// Reads the settings of typing anew, and gives the engine its share of them.
void loadImeSettings();
// Tells the engine how much the pad can show. Call it when the pad's columns change.
void fitLineToPad();

// On failure the user is told, and the old method stays.
bool selectIme(InputKind kind);

enum class Speak { no, yes };

// Each makes Zhuyin the input method. The first toggles Hsu's keyboard, the second switches it off.
void selectHsuKeyboard(Speak speak);
void selectStdKeyboard(Speak speak);
std::string_view keyboardLayoutName();

// Between Chinese and English. Leaving Chinese commits the line.
void toggleMode();
// Chinese goes with Caps Lock off. True when the lock had changed unnoticed.
bool syncCapsLock();
bool isCapsLockOn();

void toggleFullWidth();

} // namespace kavel
