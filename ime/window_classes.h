// The classes of the IME module's three windows.
#pragma once

#include <windows.h>

#include <string>

namespace kavel::ime {

// The name that the string table has under that number.
std::wstring className(UINT stringId);

void registerWindowClasses();
void unregisterWindowClasses();

} // namespace kavel::ime
