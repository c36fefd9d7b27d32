// Holding the shared block, and the fields of it that follow the line and the pop-ups.
#include "control/app/shared_block.h"

#include "support/protocol/commands.h"
#include "support/win/map_mem.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::uint8_t normalPitch = 50;

KavelShareMem& mapSharedState() {
    static mapMem block;
    static KavelShareMem localShare;
    KavelShareMem* mapped = block.open<KavelShareMem>();
    return mapped ? *mapped : localShare;
}

// Other processes can write it.
int popupDepth() {
    return std::clamp(int{sharedState().popupDepth}, 0, KavelShareMem::maxPopupDepth);
}

} // namespace

KavelShareMem& sharedState() {
    static KavelShareMem& state = mapSharedState();
    return state;
}

void initShareObjects() {
    // Held, so that the block does not go with the sender that happened to create it.
    static mapMem commandBlock;
    commandBlock.open<KavelCustomMsg>();

    KavelShareMem& state = sharedState();
    state.centreBusy = 0;
    state.popupDepth = 0;
    state.speechOn = 0;
    state.speaking = 0;
    state.textCount = 0;
    state.freq = normalPitch;
    state.ready = 1;
    state.initialised = 1;
    publishLineEmpty(true);
}

void publishLineEmpty(bool empty) {
    sharedState().lineEmpty = empty;
    sharedState().lineFlag = empty;
}

void pushKeyWindow(HWND window) {
    KavelShareMem& state = sharedState();
    const int depth = popupDepth();
    if (depth == KavelShareMem::maxPopupDepth)
        return;
    state.popupStack[depth] = state.popupTop;
    state.popupTop = HandleToLong(window);
    state.popupDepth = depth + 1;
}

void popKeyWindow() {
    KavelShareMem& state = sharedState();
    if (const int depth = popupDepth(); depth != 0) {
        state.popupTop = state.popupStack[depth - 1];
        state.popupDepth = depth - 1;
    }
}

} // namespace kavel
