// What a process uses. Wine's GetGuiResources always answers 0, so its handles are counted by hand.
#pragma once

#include <windows.h>

namespace kavel::soak {

double privateMegabytes(HANDLE process);
double gdiHandles(HANDLE process);
// Windows, menus, cursors and the like. Wine does not say whose they are, so this counts all programs'.
double userHandles(HANDLE process);
double kernelHandles(HANDLE process);

double processorSeconds(HANDLE process);

// Whether each count of handles rises when this process makes some.
bool countersWork();

} // namespace kavel::soak
