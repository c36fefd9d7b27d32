// The calls that other programs make.
#include "speech/client/kvvcapi.h"

#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/keyboard_layout.h"
#include "support/win/keystrokes.h"
#include "support/win/module.h"

#include <imm.h>

#include <algorithm>
#include <cstdlib>

using namespace kavel;

namespace {

// An input method's handle is its identifier, read as a number.
HKL layoutHandle(const std::string& id) {
    return static_cast<HKL>(LongToHandle(std::strtoul(id.c_str(), nullptr, 16)));
}

std::string findImeLayout() {
    const std::vector<std::string> layouts = findKavelLayouts();
    return layouts.empty() ? "" : layouts.front();
}

bool isCurrentLayout(const std::string& id) {
    return HandleToLong(layoutHandle(id)) == HandleToLong(GetKeyboardLayout(0));
}

void speak(std::string_view text) {
    constexpr std::size_t maxPiece = sizeof KavelCustomMsg::text - 1;
    const HWND centre = findCentre();
    for (bool continues = false; !text.empty(); continues = true) {
        const std::string_view piece = cutBetweenChars(text, maxPiece);
        if (!sendCommand(centre, {Command::speakText, continues}, piece))
            return;
        text.remove_prefix(piece.size());
    }
}

} // namespace

KAVEL_EXPORT int WINAPI KVIME_getIMEName(char* buffer, int length) {
    return guarded(0, [&] {
        const std::string id = findImeLayout();
        return id.empty() || length < 0
                   ? 0
                   : static_cast<int>(ImmGetIMEFileNameA(layoutHandle(id), buffer, length));
    });
}

KAVEL_EXPORT HKL KVIME_open() {
    return guarded(nullptr, []() -> HKL {
        const std::string id = findImeLayout();
        const HKL previous = GetKeyboardLayout(0); // asked first, because loading already activates
        const HKL layout = id.empty() ? nullptr : LoadKeyboardLayoutA(id.c_str(), KLF_ACTIVATE);
        return layout && ActivateKeyboardLayout(layout, 0) ? previous : nullptr;
    });
}

KAVEL_EXPORT void KVIME_close() {
    guarded([] {
        if (std::ranges::any_of(findKavelLayouts(), isCurrentLayout))
            pressKeys({VK_CONTROL, VK_SPACE});
    });
}

KAVEL_EXPORT int WINAPI KVIME_speechText(const char* text) {
    guarded([&] { speak(text ? text : ""); });
    return 0;
}

KAVEL_EXPORT int WINAPI KVIME_speechInt(int character) {
    const char text[] = {static_cast<char>(LOBYTE(character)), static_cast<char>(HIBYTE(character)), '\0'};
    return KVIME_speechText(text);
}

KAVEL_EXPORT void KVIME_stopSpeech() {
    guarded([] { sendCommand(Command::stopSpeech); });
}

KAVEL_EXPORT void KVIME_speechFromClipboard() {
    guarded([] { sendCommand(Command::speakClipboard); });
}
