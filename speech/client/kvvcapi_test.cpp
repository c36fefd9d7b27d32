#include "speech/client/kvvcapi.h"

#include "support/io/path.h"
#include "support/protocol/commands.h"
#include "support/text/big5.h"
#include "support/win/keyboard_layout.h"
#include "support/win/map_mem.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

std::vector<std::string> heard;

// Stands for the control centre, and for the caller's window.
LRESULT CALLBACK listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY)
        heard.emplace_back("hot key");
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
    return OwnedWindow(CreateWindowW(className, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 300, 99, nullptr,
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

TEST_CASE("a program switches Kavel on, types Chinese, and switches it off") {
    const FreshKavel settings;
    char name[MAX_PATH];
    REQUIRE(KVIME_getIMEName(name, sizeof name) > 0);
    CHECK(equalIgnoringCase(fileNameOf(name), imeFileName));

    const OwnedWindow window = openListener(L"Caller");
    const HWND edit = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 99,
                                    window.get(), nullptr, nullptr, nullptr);
    activate(window.get());
    SetFocus(edit);
    const auto typingLeaves = [&](std::string_view keys, std::wstring_view text) {
        type(keys);
        return eventually([&] { return textOf(edit) == text; });
    };
    // Windows answers Ctrl+Space by going back to the plain keyboard. Wine does not, so we do.
    const HKL plain = GetKeyboardLayout(0);
    REQUIRE(RegisterHotKey(window.get(), 0, MOD_CONTROL, VK_SPACE));

    KVIME_close(); // another keyboard is active, so this presses nothing
    CHECK(typingLeaves("su3", L"su3"));
    CHECK(heard.empty());

    for (const wchar_t* chinese : {L"su3你好", L"su3你好cl3你好"}) {
        heard.clear();
        CHECK(KVIME_open() == plain);
        CHECK(typingLeaves("su3cl3\n", chinese));

        KVIME_close();
        REQUIRE(eventually([] { return heard == std::vector<std::string>{"hot key"}; }));
        ActivateKeyboardLayout(plain, 0);
        CHECK(typingLeaves("cl3", chinese + std::wstring(L"cl3")));
    }
    quitCentre();

    for (const std::string& id : findKavelLayouts())
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(keyboardLayoutsKeyPath) + '\\' + id).c_str());
    CHECK(KVIME_open() == nullptr);
    CHECK(KVIME_getIMEName(name, sizeof name) == 0);
}
