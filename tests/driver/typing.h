// Typing with Kavel into Notepad:
//
//     Typist notepad({{"ImeID", 3}});
//     type("onf vnd \n");
//     CHECK(notepad.textOnceItIs(L"你好") == L"你好");
#pragma once

#include "support/protocol/answer_blocks.h"
#include "tests/driver/desktop.h"
#include "tests/driver/input.h"

#include <utility>

namespace kavel::test {

using Settings = std::vector<std::pair<const char*, int>>;

// Makes Kavel the keyboard of the programs that start from now on, and of this one if it has no window yet.
void useKavelKeyboard();

// Kills the control centre if one runs, and leaves the user these settings alone. OCodePg counts only
// together with OCodePgAuto = 0. Typed characters are spoken only with SyncTalk = 1.
struct FreshKavel {
    explicit FreshKavel(const Settings& settings = {});
};

// Takes a file of the install folder away while it lives.
class MissingFile {
public:
    explicit MissingFile(std::string_view name);
    MissingFile(const MissingFile&) = delete;
    MissingFile& operator=(const MissingFile&) = delete;
    ~MissingFile();

private:
    std::string path_;
};

// Has the control centre save everything and end, and waits until it has.
void quitCentre();

// The input line, as the control centre tells other programs of it.
KavelImeStatus askStatus();
std::string lineText();
[[nodiscard]] bool lineBecomes(std::string_view text);

// Notepad, with Kavel as its keyboard and in front.
class Notepad {
public:
    Notepad();

    const Program& program() const { return program_; }
    HWND window() const { return window_; }
    HWND edit() const { return edit_; }

    // Gives it the keyboard, and waits until a control centre has attached its windows to it.
    void waitForCentre() const;
    // Quits the control centre and starts another, which reads the settings and files anew.
    void restartCentre() const;

    // In front, with its own keyboard focus in the edit: the keys typed from now on reach the text. A
    // window in front takes the focus a moment later, as it deals with its activation.
    bool hasKeyboard() const;

    std::wstring text() const { return textOf(edit_); }
    // The text as soon as it is the expected one or, when it never is, as it stands then.
    std::wstring textOnceItIs(std::wstring_view expected) const;
    void clear() const;

private:
    bool isOurs(HWND window) const;

    Program program_;
    HWND window_;
    HWND edit_;
};

// A Notepad that is ready to be typed into, served by a new control centre with these settings.
class Typist : FreshKavel, public Notepad {
public:
    explicit Typist(const Settings& settings = {});
};

} // namespace kavel::test
