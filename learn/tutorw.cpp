// tutorw: the learning wizard as a program. It reads a text sentence by sentence.
#include "learn/auto_learn.h"
#include "support/win/module.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace kavel::learn;
    kavel::guarded([] { autoLearn({Reader::sentences}); });
    return 1;
}
