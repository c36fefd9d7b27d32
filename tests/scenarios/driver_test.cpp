#include "support/win/install_folder.h"
#include "tests/driver/desktop.h"
#include "tests/driver/input.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

TEST_CASE("the driver's keys and clicks reach another program") {
    const Program notepad(windowsFolder() + "notepad.exe");
    const HWND window = notepad.window(L"Notepad");
    const HWND edit = FindWindowExW(window, nullptr, L"Edit", nullptr);
    activate(window);
    type("Hi, <you>!\n");
    click(edit, {4, 8});
    press(VK_DELETE);
    CHECK(eventually([&] { return textOf(edit) == L"i, <you>!\r\n"; }));
    screenshot("driver");
}
