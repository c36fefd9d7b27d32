// The marker by which a second instance of a program finds the first.
#pragma once

#include "support/win/handles.h"

namespace kavel {

// An invisible window of that class; null when it cannot be made.
OwnedWindow createUniqueWnd(const wchar_t* className);

} // namespace kavel
