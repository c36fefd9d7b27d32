#include "speech/client/kvvcapi.h"

#include "support/io/path.h"
#include "support/protocol/commands.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/map_mem.h"
#include "tests/driver/desktop.h"
#include "tests/driver/input.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

std::vector<std::string> heard;

// Stands for the control centre, and for the caller's window.
LRESULT CALLBACK listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN)
        heard.push_back("key " + std::to_string(wParam));
    if (message != WM_CUSTOMMSG)
        return DefWindowProcW(window, message, wParam, lParam);
    mapMem block;
    const auto& [record, text] = *block.open<KavelCustomMsg>();
    heard.push_back(std::to_string(static_cast<int>(record.command)) + ' ' + std::to_string(record.value) +
                    ' ' + text);
    return 1;
}

OwnedWindow openListener(const wchar_t* className) {
    heard.clear();
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = className;
    windowClass.lpfnWndProc = listen;
    RegisterClassW(&windowClass);
    return OwnedWindow(CreateWindowW(className, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 99, 99, nullptr,
                                     nullptr, nullptr, nullptr));
}

} // namespace

TEST_CASE("requests reach the control centre, and a long text goes in pieces of whole characters") {
    CHECK(KVIME_speechText("無人") == 0);
    const OwnedWindow centre = openListener(centreWindowClass);
    const std::string start(1998, 'a');
    KVIME_speechText("");
    KVIME_speechText((start + "你好").c_str());
    KVIME_speechInt("一"_b5.memoryOrder());
    KVIME_speechFromClipboard();
    KVIME_stopSpeech();
    CHECK(heard == std::vector<std::string>{"502 0 " + start, "502 1 你好", "502 0 一", "503 0 ", "504 0 "});
}

TEST_CASE("a program switches Kavel on and off") {
    DeleteFileA(getAppFullPath(centreFileName).c_str()); // without it, keys stay with the application
    const OwnedWindow window = openListener(L"Caller");
    activate(window.get());
    char name[MAX_PATH];
    REQUIRE(KVIME_getIMEName(name, sizeof name) > 0);
    CHECK(equalIgnoringCase(fileNameOf(name), imeFileName));

    const HKL plain = GetKeyboardLayout(0);
    KVIME_close(); // another keyboard is active, so this presses nothing
    CHECK(KVIME_open() == plain);
    CHECK(GetKeyboardLayout(0) != plain);
    KVIME_close();
    press('A');
    CHECK(eventually([] { return !heard.empty() && heard.back() == "key 65"; }));
    CHECK(heard == std::vector<std::string>{"key 17", "key 32", "key 65"});

    for (const std::string& id : findKavelLayouts())
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(keyboardLayoutsKeyPath) + '\\' + id).c_str());
    CHECK(KVIME_open() == nullptr);
    CHECK(KVIME_getIMEName(name, sizeof name) == 0);
}
