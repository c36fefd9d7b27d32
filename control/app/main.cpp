// kavel8.exe, the control centre: the one program that does all of the input method's work for every
// application. The IME module starts it when it is needed.
#include "control/app/lifecycle.h"
#include "support/win/module.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return kavel::guarded(1, kavel::runCentre);
}
