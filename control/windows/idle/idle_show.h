// The show that plays in the input line while the user is away: greetings, and the day's reminder.
#pragma once

#include "control/ui/canvas.h"

namespace kavel {

// The object, whose window is created for it.
void createAnimWnd();
void destroyAnimWnd();

// Starts the show, unless the user was busy a moment ago or the pad cannot show it.
void playTimedAnim();
// The user has done something.
void stopAnimTimer();

bool isAnimPlaying();
// For the pad, in place of its line.
void paintAnimation(const Canvas& canvas);

} // namespace kavel
