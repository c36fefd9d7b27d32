// Holding the shared block, and the fields of it that follow the line and the pop-ups.
#include "control/app/shared_block.h"

#include "support/protocol/commands.h"
#include "support/win/map_mem.h"

#include <algorithm>

namespace kavel {
namespace {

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

    startShareState(sharedState());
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
