// The settings that the IME module reads and writes.
#pragma once

namespace kavel::ime {

// OCodePg: the form in which text is delivered.
int readOutputCode();
// Stores the output code that suits the platform, unless the user has chosen one.
void settleOutputCode();

void toggleOwEnter();
void toggle2kMode();

} // namespace kavel::ime
