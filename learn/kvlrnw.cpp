// The learning wizard as a library. It reads a text line by line.
#include "learn/kvlrnw.h"

#include "learn/auto_learn.h"
#include "support/win/module.h"

KAVEL_EXPORT int kavelAutoLearn() {
    using namespace kavel::learn;
    return kavel::guarded(false, [] { return autoLearn({Reader::lines}); });
}
