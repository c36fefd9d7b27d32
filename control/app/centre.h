// The control centre as its windows see it: the one object that owns the input method, the links to
// the engines and the voice. Include the headers of just the pieces that you use.
#pragma once

#include "control/input/keystroke.h"
#include "control/input/kinds.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace kavel {

class CentreWnd;
class CharTables;
class Voice;
class kavelIME;
class kvDLL;
class kvphDLL;
struct InputOptions;

class Centre {
public:
    Centre();
    ~Centre();

    // The line and its link are replaced with the input method: do not keep them.
    kavelIME& line();
    kvDLL& link();
    kvphDLL& phoneticLink();
    InputKind inputKind() const;
    Voice& voice();
    CharTables& tables();
    // Changed through control/app/input_settings.h.
    InputOptions& options();

    // The hidden window that other programs send their commands to.
    HWND window() const;
    CentreWnd& centreWnd();

    // Talk mode is on while an engine's line is open. It starts at the first key or click, so that a
    // user who never types Chinese never waits for the dictionaries. False when it cannot start.
    bool syncTalk();
    // Shown over the input line when talk mode first starts, which is when the user looks there.
    void tellWhenTalking(std::string text);
    void endTalk();
    void saveLearning();
    // After a dictionary tool has changed the user's files.
    void reloadUserFiles();
    // Opens the line of the phonetic engine whatever the input method is.
    bool openPhoneticLink();

    // Builds the tables and the line of a kind, and only then drops the old ones. Else tells why not.
    std::optional<std::string> switchInputKind(InputKind kind);

    // A key as the IME module forwards it, or a key of the on-screen keyboard. False when it is refused.
    bool onLineKey(std::uint16_t key, std::int32_t keyData);
    bool onLineKey(Keystroke key);
    Keystroke keystroke(std::uint16_t key, std::int32_t keyData) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Valid from start-up until the windows have been destroyed.
Centre& centre();

} // namespace kavel
