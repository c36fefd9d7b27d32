// The IME module inside real applications, with a stand-in for the control centre.
#include "ime/imm_ddk.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/protocol/commands.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

struct WithFakeCentre {
    WithFakeCentre() {
        machineReg().saveSz(centrePathValue, joinPath(folderOf(modulePath(nullptr)), centreFileName));
    }
};

std::string heardOnceItIs(std::string_view expected) {
    std::ignore = eventually([&] { return getRegString("Heard") == expected; });
    return getRegString("Heard");
}

void closeNormally(const Notepad& notepad) {
    SendMessageW(notepad.edit(), EM_SETMODIFY, FALSE, 0);
    PostMessageW(notepad.window(), WM_CLOSE, 0, 0);
    notepad.program().exitCode();
}

std::wstring messagesSeen;

LRESULT CALLBACK recordMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr LPARAM everyCompositionPart = 0x1BF;
    if (message == WM_IME_STARTCOMPOSITION || message == WM_IME_ENDCOMPOSITION) {
        messagesSeen += message == WM_IME_STARTCOMPOSITION ? L"[" : L"]";
    } else if (message == WM_IME_COMPOSITION && lParam == (GCS_RESULTSTR | GCS_RESULTCLAUSE)) {
        wchar_t result[16] = {};
        ImmGetCompositionStringW(ImmGetContext(window), GCS_RESULTSTR, result, sizeof result);
        messagesSeen += result;
    } else if (message == WM_IME_COMPOSITION) {
        messagesSeen += lParam == everyCompositionPart ? L"." : L"?";
    } else {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return 0;
}

} // namespace

TEST_CASE_FIXTURE(WithFakeCentre, "keys go to a control centre that starts by itself, and text comes back") {
    const Typist notepad;
    type("su3cl3\n\nC:\\new\n");
    press(VK_HOME);
    type("su3cl3\n");
    const std::wstring text = L"你好，\r\n你好，C:\\new";
    CHECK(notepad.textOnceItIs(text) == text);

    press({VK_SHIFT, VK_SPACE});
    press(VK_CAPITAL);
    press(VK_CAPITAL);
    press({VK_CONTROL, 'Q'});
    const std::string heard = "ShowIme 103(0,0) 106(0,0) 106(0,0) 301(81,1) ";
    CHECK(heardOnceItIs(heard) == heard);
    CHECK(notepad.text() == text);
    CHECK(getRegInt("OCodePg", 0) == 3);
}

TEST_CASE_FIXTURE(WithFakeCentre, "the UI window acts only on messages that carry the marker") {
    const Typist notepad;
    type("a\n");
    REQUIRE(notepad.textOnceItIs(L"a") == L"a");
    const HWND ui = GetWindow(FindWindowW(padWindowClass, nullptr), GW_OWNER);
    REQUIRE(ui);
    // The start keys end with U, which the stand-in takes into its line.
    for (const WPARAM stranger : {WPARAM{0}, WPARAM{0x1234}}) {
        SendMessageW(ui, WM_IMEUI_STARTKEY, stranger, 0);
        SendMessageW(ui, WM_IMEUI_REFRESH, stranger, 0);
    }
    type("b\n");
    CHECK(notepad.textOnceItIs(L"ab") == L"ab");
    SendMessageW(ui, WM_IMEUI_STARTKEY, messageMarker, 0);
    type("\n");
    CHECK(notepad.textOnceItIs(L"abu") == L"abu");
}

TEST_CASE_FIXTURE(WithFakeCentre, "keys wait, in order, for a control centre that was killed") {
    const Typist notepad;
    type("lost");
    saveRegInt("HoldStart", 1);
    killOwnerOf(findCentre());
    type("su3cl3\nok\n");
    REQUIRE(heardOnceItIs("ShowIme ShowIme ") == "ShowIme ShowIme ");
    saveRegInt("HoldStart", 0);
    CHECK(notepad.textOnceItIs(L"你好，ok") == L"你好，ok");
}

TEST_CASE_FIXTURE(WithFakeCentre, "without a control centre the application keeps its keyboard") {
    Settings settings;
    std::string heard;
    SUBCASE("the program is missing") {
        machineReg().saveSz(centrePathValue, "C:\\missing.exe");
    }
    SUBCASE("it fails, and is not started again") {
        settings = {{"FailToStart", 1}};
        heard = "ShowIme ";
    }
    SUBCASE("it comes up, and fails at the first key") {
        settings = {{"FailAtKey", 1}};
        heard = "ShowIme ";
    }
    SUBCASE("it takes more attempts than are allowed") {
        settings = {{"HoldStart", 1}, {"TryKavelN", 3}};
        heard = "ShowIme ";
    }
    const FreshKavel fresh(settings);
    const Notepad notepad;
    REQUIRE(heardOnceItIs(heard) == heard);
    CHECK(eventually([&] { return type("a"), !notepad.text().empty(); }));
    type("b");
    CHECK(eventually([&] { return notepad.text().ends_with(L"ab"); }));
    CHECK(getRegString("Heard") == heard);
    saveRegInt("HoldStart", 0);
}

TEST_CASE_FIXTURE(WithFakeCentre,
                  "each application gets its own text, and the last one out ends the centre") {
    const Typist first;
    const Notepad second;
    type("two\n");
    CHECK(second.textOnceItIs(L"two") == L"two");
    first.waitForCentre();
    type("one\n");
    CHECK(first.textOnceItIs(L"one") == L"one");
    CHECK(getRegInt("ImeAlive", 0) == 2);

    closeNormally(first);
    CHECK(getRegInt("ImeAlive", 0) == 1);
    second.waitForCentre();
    type("!\n");
    CHECK(second.textOnceItIs(L"two!") == L"two!");

    closeNormally(second);
    CHECK(getRegString("Heard").ends_with("15 401(1,0) "));
    CHECK(getRegString("ImeAlive").empty());
    CHECK(getRegInt("ImeAppQuit", 0) == 1);
}

// From here on this program is a user of the module itself.
TEST_CASE_FIXTURE(WithFakeCentre, "while the line follows the caret, the application sees a composition") {
    const FreshKavel fresh({{"CaretW", 1}});
    useKavelKeyboard();
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = L"Recorder";
    windowClass.lpfnWndProc = recordMessages;
    RegisterClassW(&windowClass);
    const OwnedWindow window(CreateWindowW(L"Recorder", nullptr, WS_POPUP | WS_VISIBLE, 90, 40, 200, 100,
                                           nullptr, nullptr, nullptr, nullptr));
    activate(window.get());
    CreateCaret(window.get(), nullptr, 1, 16);
    SetCaretPos(10, 10);
    REQUIRE(eventually([] { return FindWindowW(padWindowClass, nullptr); }));

    type("ab\n");
    CHECK(eventually([] { return messagesSeen.ends_with(L"]"); }));
    CHECK(messagesSeen == L"[..ab]");
    CHECK(getRegString("Heard").starts_with("ShowIme 131(100,70) "));

    // Wine sends none of the notices by which Windows shows and hides an input method.
    const HWND ui = GetWindow(FindWindowW(padWindowClass, nullptr), GW_OWNER);
    SendMessageW(ui, WM_IME_SELECT, TRUE, 0);
    SendMessageW(ui, WM_IME_NOTIFY, IMN_OPENSTATUSWINDOW, 0);
    const HWND status = FindWindowW(L"KavelStatus", nullptr);
    CHECK(IsWindowVisible(status));
    type("c");
    REQUIRE(eventually([] { return messagesSeen.ends_with(L"[."); }));
    SendMessageW(ui, WM_IME_NOTIFY, IMN_CLOSESTATUSWINDOW, 0);
    CHECK_FALSE(IsWindowVisible(status));
    CHECK(messagesSeen.ends_with(L"[.]"));
    CHECK(getRegString("Heard").find(" 11(") != std::string::npos);
}
