// How the input line sorts a key into its class: editing key, hot key, code key, number or
// punctuation, plain character.
#include "control/input/input_line.h"

#include "control/input/input_options.h"
#include "control/input/voice.h"
#include "control/tables/code_table.h"
#include "control/tables/key_symbols.h"

#include <cctype>

namespace kavel {
namespace {

constexpr char abbreviationKey = '`';
constexpr std::size_t maxAbbreviationKeys = 20;
constexpr std::size_t maxKeysBeforeStar = 8;

bool isOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

Big5Char spokenDigit(char digit) {
    return Big5Char::at("零一二三四五六七八九", 2 * static_cast<std::size_t>(digit - '0'));
}

// A letter's case follows Shift alone, since Caps Lock is the switch to English.
Keystroke withShiftApplied(Keystroke key) {
    if (key.held.ctrl || key.isKeypad() || !key.isPrintable())
        return key;
    const char character = key.character();
    key.code = static_cast<std::uint8_t>(key.held.shift ? toShiftedKey(character) : std::tolower(character));
    return key;
}

} // namespace

bool kavelIME::onKey(Keystroke key) {
    if (host_.offerToIdioms(key))
        return true;
    if (key.code == keycode::capsLock) {
        finishLine();
        return true;
    }
    key = withShiftApplied(key);
    if (abbrevMode_) {
        onAbbreviationKey(key);
        return true;
    }
    if (key.code == abbreviationKey && options_.chinese && keys_.empty() && host_.isExpert()) {
        abbrevMode_ = true;
        keys_ = abbreviationKey;
        voice_.speakText("略語");
        host_.lineChanged();
        return true;
    }
    return processKey(key);
}

bool kavelIME::processKey(Keystroke key) {
    if (const std::optional<bool> taken = onEditingKey(key))
        return *taken;
    if (key.held.ctrl)
        return onHotKey(key);
    if (options_.fullWidth && keys_.empty() && (key.held.shift || !options_.chinese))
        return onFullWidthKey(key);
    if (!options_.chinese)
        return mapCase(key);
    return key.held.shift ? onShiftedKey(key) : onChar(key);
}

// Nothing for a key of another class.
std::optional<bool> kavelIME::onEditingKey(Keystroke key) {
    if (key.isBackspace()) {
        onBackspace();
    } else if (key.isEnter()) {
        // Keys that make no character yet hold the line back, and the user is told so.
        if (!keys_.empty())
            return refuseKey();
        commitLine();
    } else if (key.isEscape()) {
        resetAndRedraw();
    } else if (key.code == '\t') {
        host_.commitText("\t", Backslash::literal);
    } else if (key.code == keycode::tab || key.character() == '\0') {
        return !keys_.empty() || onExtKey(key);
    } else {
        return std::nullopt;
    }
    return true;
}

void kavelIME::onBackspace() {
    if (!keys_.empty()) {
        dropLastKey();
    } else if (isEmpty()) {
        host_.commitText("\b", Backslash::literal);
    } else {
        engine_.backDelKavelCursor();
        edited();
    }
}

bool kavelIME::onExtKey(Keystroke key) {
    if (isEmpty())
        return false;
    if (key.held.shift && (key.code == keycode::left || key.code == keycode::right))
        key.code = key.code == keycode::left ? keycode::up : keycode::down;

    const int wholeLine = static_cast<int>(getWholeText().size());
    switch (key.code) {
    case keycode::left:
        moveCursor(-1);
        return true;
    case keycode::right:
        moveCursor(1);
        return true;
    case keycode::home:
        moveCursor(-wholeLine);
        return true;
    case keycode::end:
        moveCursor(wholeLine);
        return true;
    case keycode::up:
        host_.openLookupList();
        return true;
    case keycode::down:
        if (!host_.openHomophones())
            host_.openSymbolPicker();
        return true;
    case keycode::del:
        engine_.delKavelCursor();
        edited();
        return true;
    case keycode::tab:
        engine_.toggleKavelDisconnect();
        edited();
        return true;
    default:
        return key.code == keycode::pageUp || key.code == keycode::pageDown;
    }
}

bool kavelIME::onHotKey(Keystroke key) {
    const int letter = key.isPrintable() ? std::tolower(key.character()) : 0;
    const bool standardZhuyin =
        inputKind() == InputKind::zhuyin && options_.layout.current() == layoutId::standard;
    if (letter == 'x')
        return cycleFocus() || cycleSameKeys();
    if (letter == 'q' && !key.held.alt && standardZhuyin)
        return cycleFocus();
    // Taking a hot key may be the end of this object.
    if (host_.runHotKey(key))
        return true;
    if (key.held.alt || !key.isPrintable())
        return false;
    host_.commitText(std::string(1, key.character()), Backslash::literal);
    return true;
}

bool kavelIME::onFullWidthKey(Keystroke key) {
    const Big5Char character = fullWidthChar(key.character(), key.held.shift);
    if (!character)
        return mapCase(key);
    inputBig5Char(character);
    return true;
}

bool kavelIME::onShiftedKey(Keystroke key) {
    if (!keys_.empty())
        return (isOneOf(key.character(), "*?~") && onCodeKey(key)) || refuseKey();
    return onNumberOrPunctuation(key) || mapCase(key);
}

bool kavelIME::onChar(Keystroke key) {
    if (key.isSpace()) {
        if (!keys_.empty())
            host_.convertLine();
        else if (options_.spaceCycle == 0 || !cycleFocus())
            return options_.fullWidth ? onFullWidthKey(key) : mapCase(key);
        return true;
    }
    if (keys_.empty() && handleCycleKey(key))
        return true;
    return handleOtherKey(key) || (keys_.empty() && onNumberOrPunctuation(key)) || refuseKey();
}

bool kavelIME::onCodeKey(Keystroke key) {
    if (!isCodeKey(key))
        return false;
    if (keys_.size() >= mainTable_.maxKeys())
        return true;
    const std::string typed = keys_ + key.character();
    const std::optional<std::string> meant = lookupKeys(typed) ? typed : isFullCode(typed);
    if (!meant)
        return false;
    keys_ = *meant;
    host_.lineChanged();
    return true;
}

// False unless the focus is a syllable, which has homophones to go round.
bool kavelIME::cycleFocus() {
    if (!keys_.empty() || isEmpty() || !engine_.getFocusCode().isSyllable())
        return false;
    engine_.setKavelCyclicChar({}, options_.spaceCycle != 0 ? options_.spaceCycle : InputOptions::shortCycle);
    edited();
    host_.focusMoved();
    return true;
}

bool kavelIME::onNumberOrPunctuation(Keystroke key) {
    if (!key.isPrintable())
        return false;
    const char character = key.character();
    const bool inNumber = digitTyped_ || engine_.isKavelNumberPreceding();
    if (std::isdigit(character))
        voice_.speakBig5Char(spokenDigit(character));
    else if (!key.isKeypad() && character != '/' && !(inNumber && isOneOf(character, ",.")))
        return onFullWidthSymbol(key);
    insertChar(character);
    return true;
}

bool kavelIME::onFullWidthSymbol(Keystroke key) {
    const char character = key.character();
    const Big5Char symbol = fullWidthPunct(character);
    if (!symbol)
        return false;
    // The engine reads < and > as ，and 。, whose own keys most layouts give to Zhuyin. Hsu's does not.
    const bool asItStands = inputKind() == InputKind::zhuyin && options_.hsu && isOneOf(character, "\"<>");
    const Pcode14 code = Pcode14::fromSymbol(character);
    const std::vector<Big5Char> readAs = asItStands ? std::vector<Big5Char>() : engine_.IcodeToBig5s(code);
    if (readAs.empty() || !host_.isExpert() || !engine_.insertCode(code, std::string(1, character))) {
        inputBig5Char(readAs.empty() ? symbol : readAs.front());
        return true;
    }
    fixLastChar(readAs.front(), Learn::no);
    afterInput(code);
    return true;
}

bool kavelIME::mapCase(Keystroke key) {
    if (!key.isPrintable())
        return false;
    const char typed = key.character();
    const int swapped = std::isupper(typed) ? std::tolower(typed) : std::toupper(typed);
    insertChar(options_.caseSwap ? static_cast<char>(swapped) : typed);
    return true;
}

void kavelIME::insertChar(char character) {
    digitTyped_ = std::isdigit(character) != 0;
    if (isEmpty()) {
        host_.commitText(std::string(1, character), Backslash::literal);
        return;
    }
    engine_.insertAscii(character);
    edited();
}

void kavelIME::onAbbreviationKey(Keystroke key) {
    if (key.isBackspace()) {
        dropLastKey();
    } else if (key.isEscape()) {
        resetAndRedraw();
    } else if (key.isSpace() || key.isEnter()) {
        endAbbreviation();
    } else if (key.isPrintable()) {
        const bool fits = key.character() == '*'
                              ? keys_.size() <= maxKeysBeforeStar
                              : keys_.size() <= maxAbbreviationKeys && getTextWidth() < host_.columns() - 2;
        if (fits)
            keys_ += static_cast<char>(std::tolower(key.character()));
        host_.lineChanged();
    }
}

void kavelIME::endAbbreviation() {
    const std::string typed = keys_.substr(1);
    resetAndRedraw();
    if (typed.starts_with(abbreviationKey))
        inputBig5Code(typed.substr(1));
    else
        host_.openPhraseEditor(typed);
}

} // namespace kavel
