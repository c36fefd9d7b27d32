// Starting the control centre when it is missing, and knowing when to stop trying.
#pragma once

#include "support/win/handles.h"

#include <optional>

namespace kavel::ime {

class CentreStarter {
public:
    // Begins afresh, with all attempts unused.
    void reset();

    // Counts an attempt, and says how many milliseconds to wait for it: `step` more than the last time.
    // Nothing when the attempts are used up.
    std::optional<UINT> nextAttempt(UINT step);

    // Starts the program, unless it cannot be started or a control centre is already on its way.
    void start();

    // A control centre that cannot work has told the user why. Starting it again would only repeat that.
    void giveUpIfFailed();
    bool gaveUp() const { return gaveUp_; }

    // False when it is no use holding keys back for a control centre.
    bool mayStillCome();

private:
    int attemptsLeft_ = 0;
    UINT delayMs_ = 0;
    bool gaveUp_ = false;
    OwnedHandle started_;
};

} // namespace kavel::ime
