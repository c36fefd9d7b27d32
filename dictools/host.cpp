// wordforge.exe and lexforge.exe: the command line is the editor's mode, the exit code its answer.
#include "dictools/editors.h"
#include "support/protocol/centre_client.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* commandLine, int) {
    return KAVEL_EDITOR(HandleToLong(kavel::findCentre()), commandLine);
}
