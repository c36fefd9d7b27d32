// The control centre's own window: never seen, but the one that other programs find and send their
// commands to. It keeps the visible windows with the application that is being typed into.
#pragma once

#include "control/app/timers.h"
#include "control/ui/wnd_base.h"

namespace kavel {

class CentreWnd final : public wndBase {
public:
    CentreWnd();

    // Creates this window and all the others, which it owns until an application takes them over.
    bool createAppWindows();
    // Brings the windows to the application that the IME module last named.
    void followImeWindow();
    void destroyAllWindows();

    const Font& getFont() const override { return windowFont(); }

private:
    Size getClientSize() const override { return {}; }
    void onTimer(UINT_PTR id) override;
    void onCustomMsg(const CommandRecord& record, std::string_view text) override;

    void poll();
    void onKeyCommand(std::uint16_t key, std::int32_t keyData);
    void onCapsLockCommand();

    bool createWindowsOwnedBy(HWND owner);
    void attachTo(HWND imeWindow);
    void hideAllWindows();
    void showAllWindows();

    HWND attachedWnd_ = nullptr; // the IME module's UI window
    HWND pendingAttach_ = nullptr;
    bool attaching_ = false;
    bool hidden_ = false;
    // Caps Lock was found changed on arriving in an application, and no key has come since.
    bool capsLockNoticed_ = false;
};

} // namespace kavel
