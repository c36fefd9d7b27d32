// The first values of the shared state, which the control centre and the IME module both set.
#include "support/protocol/shared_state.h"

#include "support/voice/samples.h"
#include "support/win/registry.h"

namespace kavel {

void startShareState(KavelShareMem& state) {
    state.chineseMode = 1;
    state.modeWord = !(GetKeyState(VK_CAPITAL) & 1);
    state.lineFlag = 1;
    state.lineEmpty = 1;
    state.centreBusy = 0;
    state.popupDepth = 0;
    state.ready = 1;
    state.initialised = 1;
    state.textCount = 0;
    state.freq = normalFrequency;
    state.speaking = 0;
    state.speechOn = getRegInt(syncTalkValue, syncTalkDefault) != 0;
    state.caretFollow = getRegInt(caretFollowValue, caretFollowDefault) != 0;
}

} // namespace kavel
