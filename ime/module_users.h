// The count of the processes that have the IME module loaded. The last one out ends the control centre.
#pragma once

#include "support/win/handles.h"

namespace kavel::ime {

class ModuleUsers {
public:
    void join();
    // True when this process was the last.
    bool leave();

private:
    // A process that is killed never takes itself off the count in the registry, but it does let go of this.
    OwnedHandle presence_;
};

} // namespace kavel::ime
