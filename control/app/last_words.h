// How the control centre ends when it cannot go on.
#pragma once

#include <string_view>

namespace kavel {

// Shows the text for two seconds and then ends the main loop. It returns at once, so that the
// application whose key led here is not kept waiting. A second text is not shown.
void showMessageAndQuit(std::string_view text);

// True from then on.
bool isQuitting();

} // namespace kavel
