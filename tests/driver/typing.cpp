// The keyboard, the settings and the control centre of a typing scenario.
#include "tests/driver/typing.h"

#include "support/protocol/centre_client.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/map_mem.h"
#include "support/win/process.h"
#include "support/win/registry.h"

#include <stdexcept>

namespace kavel::test {
namespace {

// Under Wine, every program of a Taiwanese locale starts with this one.
constexpr char startingLayout[] = "E0010404";

void await(const std::function<bool()>& condition, const char* failure) {
    if (!eventually(condition)) {
        screenshot("timed-out");
        throw std::runtime_error(failure);
    }
}

bool centreIsGone() {
    return !findCentre() && !mutexExists(centreMutexName);
}

std::string notepadWithKavel() {
    useKavelKeyboard();
    return windowsFolder() + "notepad.exe";
}

} // namespace

void useKavelKeyboard() {
    const OwnedKey layout =
        createKey(HKEY_LOCAL_MACHINE, std::string(keyboardLayoutsKeyPath) + '\\' + startingLayout);
    if (!writeValue(layout.get(), "Ime File", imeFileName))
        throw std::runtime_error("cannot set the keyboard layout");
}

FreshKavel::FreshKavel(const Settings& settings) {
    await([] { return killOwnerOf(findCentre()), centreIsGone(); }, "the control centre cannot be killed");
    parkMouse();
    RegDeleteKeyA(HKEY_CURRENT_USER, productKeyPath);
    removeFile(getAppFullPath("Kvfnt32.log"));
    // Keys queue up while the wave device first opens, and a command of the test's could overwrite one.
    saveRegInt("SyncTalk", 0);
    for (const auto& [name, value] : settings)
        saveRegInt(name, value);
    if (GetKeyState(VK_CAPITAL) & 1)
        press(VK_CAPITAL);
}

MissingFile::MissingFile(std::string_view name) : path_(getAppFullPath(name)) {
    if (!moveFile(path_, path_ + ".away"))
        throw std::runtime_error("cannot take " + path_ + " away");
}

MissingFile::~MissingFile() {
    static_cast<void>(moveFile(path_ + ".away", path_));
}

void quitCentre() {
    sendCommand(Command::quit);
    await(centreIsGone, "the control centre does not end");
}

KavelImeStatus askStatus() {
    mapMem block;
    const auto* status = block.open<KavelImeStatus>();
    sendCommand(Command::status);
    return *status;
}

std::string lineText() {
    return askStatus().text;
}

bool lineBecomes(std::string_view text) {
    return eventually([&] { return lineText() == text; });
}

Notepad::Notepad()
    : program_(notepadWithKavel()), window_(program_.window(L"Notepad")),
      edit_(FindWindowExW(window_, nullptr, L"Edit", nullptr)) {
    activate(window_);
}

bool Notepad::isOurs(HWND window) const {
    return GetWindowThreadProcessId(window, nullptr) == GetWindowThreadProcessId(window_, nullptr);
}

bool Notepad::hasKeyboard() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(0, &thread) && thread.hwndActive == window_ && thread.hwndFocus == edit_;
}

void Notepad::waitForCentre() const {
    activate(window_);
    const auto attached = [&] {
        return isOurs(GetWindow(FindWindowW(padWindowClass, nullptr), GW_OWNER)) &&
               sendCommand(Command::ignored);
    };
    await(attached, "no control centre attaches to Notepad");
}

void Notepad::restartCentre() const {
    quitCentre();
    const OwnedHandle centre = startProgram(machineReg().getSz(centrePathValue), "ShowIme");
    await([] { return sendCommand(Command::ignored); }, "the control centre does not start");
    for (HWND ui = nullptr; (ui = FindWindowExW(nullptr, ui, imeUiWindowClass, nullptr));) {
        if (isOurs(ui))
            sendCommand(Command::focus, 0, HandleToLong(ui));
    }
    waitForCentre();
}

std::wstring Notepad::textOnceItIs(std::wstring_view expected) const {
    if (!eventually([&] { return text() == expected; }))
        screenshot("timed-out");
    return text();
}

void Notepad::clear() const {
    SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

Typist::Typist(const Settings& settings) : FreshKavel(settings) {
    waitForCentre();
}

} // namespace kavel::test
