// The timers of the control centre's own window.
#pragma once

#include <windows.h>

namespace kavel {

enum class CentreTimer : UINT_PTR {
    poll = 41,      // saves what was learned, and looks for the request to quit
    idleShow = 61,  // the user has been idle: time for the show on the input line
    idleShow2 = 62, // and for the second one
    menuLeftOpen = 63,
    attach = 71, // an attach that had to wait for another
};

void restartTimer(CentreTimer timer, UINT milliseconds);
void stopTimer(CentreTimer timer);

// The user has done something: the wait for the idle show starts again.
void restartIdleTimers();

} // namespace kavel
