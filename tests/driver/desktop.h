// Watching the desktop as a person would: programs, their windows, and screenshots.
// What cannot be done throws, which fails the test with the reason.
#pragma once

#include "support/win/handles.h"

#include <functional>
#include <string>
#include <vector>

namespace kavel::test {

// Lets messages through until the condition holds. False when it has not after a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A value of the sandbox's environment that names a host file or folder, as a Windows path.
std::string sandboxPath(const char* variable);

// A running program, which is ended with this object.
class Program {
public:
    explicit Program(const std::string& path, const std::string& arguments = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    HANDLE process() const { return process_.get(); }
    bool isRunning() const;
    // Waits for the program to end by itself.
    DWORD exitCode() const;
    // Waits for a visible top-level window of this program.
    HWND window(const wchar_t* className = nullptr, const wchar_t* title = nullptr) const;

private:
    OwnedHandle process_;
};

// Ends the process that owns the window, as a crash would.
void killOwnerOf(HWND window);

// The visible top-level windows, front to back. A null class or title matches any.
std::vector<HWND> visibleWindows(const wchar_t* className = nullptr, const wchar_t* title = nullptr);
bool isShown(const wchar_t* className, const wchar_t* title = nullptr);
HWND waitForWindow(const wchar_t* className, const wchar_t* title = nullptr);

// Waits for a visible control, at any depth, whose text starts so.
HWND controlWithText(HWND parent, std::wstring_view start);

// For a button of the system's own dialogs, which show before they have settled in their place.
void pushByMessage(HWND button);

inline constexpr int messageBoxTextId = 0xFFFF;

// Whether a dialog is a message box, which holds its text, perhaps an icon, and the buttons that answer
// it: a program's own form has more. Both may have the program's name for their title.
bool isMessageBox(HWND dialog);

// Waits for a message box whose text starts so, presses one of its buttons (by default the first),
// and returns the whole text once the box has closed.
std::wstring answerBox(std::wstring_view start, int button = 0);

// Answers the open-file dialog that this window is about to own.
void chooseFile(HWND owner, const std::string& path);

std::wstring textOf(HWND window);
RECT screenRectOf(HWND window);

// Saves the window (or, for null, the screen) as NAME.bmp in build/screenshots.
void screenshot(const std::string& name, HWND window = nullptr);

} // namespace kavel::test
