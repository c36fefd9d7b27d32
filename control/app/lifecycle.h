// The life of the control centre, from its start to its end.
#pragma once

namespace kavel {

// Starts up, runs the message loop and shuts down. Answers the exit code.
int runCentre();

// Saves what must last, and ends the message loop.
void quitApp();

} // namespace kavel
