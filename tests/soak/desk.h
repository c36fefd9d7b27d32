// Two Notepads and the control centre that serves them, with hands that are quicker than the driver's:
// they wait for the programs only when asked to.
#pragma once

#include "support/protocol/shared_state.h"
#include "support/win/map_mem.h"
#include "tests/driver/typing.h"
#include "tests/soak/report.h"

#include <set>
#include <stdexcept>

namespace kavel::soak {

// A program has crashed or hangs.
struct Breakdown : std::runtime_error {
    Breakdown(Count fault, const std::string& what) : runtime_error(what), kind(fault) {}

    Count kind;
};

class Desk {
public:
    explicit Desk(Report& report);

    const test::Notepad& front() const { return notepads_[front_]; }
    const test::Notepad& back() const { return notepads_[1 - front_]; }
    HANDLE centre() const { return centre_.get(); }
    bool isChinese() const { return shared_.modeWord != 0; }
    int undeliveredRecords() const { return shared_.textCount; }

    // Each key, click and drag is one event.
    void press(int key);
    void press(std::initializer_list<int> modifiers, int key);
    void type(std::string_view keys);
    // On the screen. Nothing happens unless one of `targets` is at the point.
    void click(POINT point, test::Button button);
    void drag(POINT from, POINT to);
    void switchApplication();

    // The centre's own windows and menus that are showing.
    std::vector<HWND> targets() const;

    // Waits until the application and the centre have dealt with every event. Throws a Breakdown.
    void settle();
    // Takes the keyboard back from whatever has opened, and leaves that open.
    void returnToApplication();
    // Closes every menu, dialog and pop-up, and ends the programs that the centre has started.
    void tidy();

    // The next key starts another.
    void killCentre();
    void waitForCentre();

private:
    bool isTarget(HWND window) const;
    HWND moveMouse(POINT point);
    void useMouse(HWND over, DWORD action);
    void drain(HWND window, const std::string& who);
    void checkAlive();
    void endOtherPrograms();
    bool closeMenusAndDialogs();

    Report& report_;
    test::Notepad notepads_[2];
    int front_ = 1;
    OwnedHandle centre_; // null while it is known to be dead
    HWND centreWindow_ = nullptr;
    DWORD centreThread_ = 0;
    std::set<DWORD> residents_;
    mapMem block_;
    const KavelShareMem& shared_ = *block_.open<KavelShareMem>();
};

} // namespace kavel::soak
