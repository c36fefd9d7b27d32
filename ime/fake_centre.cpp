// A stand-in for the control centre in the IME module's test. It notes what it hears in the setting
// Heard, gathers keys into a line, and commits the line at Enter with su3cl3 turned into 你好.
// The settings FailToStart, HoldStart and FailAtKey make it misbehave.
#include "support/protocol/commands.h"
#include "support/protocol/key_codes.h"
#include "support/protocol/text_record.h"
#include "support/win/code_page.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"

using namespace kavel;

namespace {

KavelShareMem* state;
KavelCustomMsg* command;
HWND pad;
std::string line;

void note(const std::string& event) {
    saveRegString("Heard", getRegString("Heard") + event + ' ');
}

void commitLine() {
    const auto toUtf16 = [](Big5Char character) { return widen(character.text())[0]; };
    const std::string units = encodeUnits(line == "su3cl3" ? "你好，" : line, toUtf16);
    line.clear();
    for (const std::string& record : cutIntoRecords(units, RecordForm::traditional, 128, Backslash::literal))
        queueTextRecord(*state, record);
    SendMessageW(windowFromLong(state->imeUiWnd), WM_IMEUI_TEXT, messageMarker, 0);
}

void onCommand(const CommandRecord record) {
    const std::string number = std::to_string(static_cast<int>(record.command));
    if (record.command == Command::focus) {
        DestroyWindow(pad);
        pad = CreateWindowW(padWindowClass, nullptr, WS_POPUP, 0, 0, 0, 0, windowFromLong(record.data),
                            nullptr, nullptr, nullptr);
    } else if (record.command == Command::key && getRegInt("FailAtKey", 0)) {
        saveRegInt("AppRunning", -1);
    } else if (record.command == Command::key && record.data == keycode::plain) {
        if (record.value == keycode::enter)
            commitLine();
        else
            line += static_cast<char>(record.value);
        state->lineFlag = state->lineEmpty = line.empty();
    } else if (record.command != Command::focusChild && record.command != Command::ignored &&
               (record.command != Command::caretPos || state->caretFollow)) {
        note(record.command == Command::uiDestroy
                 ? number
                 : number + '(' + std::to_string(record.value) + ',' + std::to_string(record.data) + ')');
    }
    if (record.command == Command::quit)
        PostQuitMessage(0);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CUSTOMMSG)
        return DefWindowProcW(window, message, wParam, lParam);
    onCommand(command->record);
    return 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* arguments, int) {
    const OwnedHandle mutex(CreateMutexW(nullptr, FALSE, centreMutexName));
    note(arguments);
    if (getRegInt("FailToStart", 0))
        return 0;
    while (getRegInt("HoldStart", 0))
        Sleep(10);

    mapMem stateBlock;
    mapMem commandBlock;
    state = stateBlock.open<KavelShareMem>();
    command = commandBlock.open<KavelCustomMsg>();
    state->lineFlag = state->lineEmpty = 1;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    for (const wchar_t* name : {padWindowClass, centreWindowClass}) {
        windowClass.lpszClassName = name;
        RegisterClassW(&windowClass);
    }
    CreateWindowW(centreWindowClass, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    return 0;
}
