// A desk for trying the input line: an engine that knows no words, small tables, and a host that
// writes down what it is asked.
#pragma once

#include "control/input/input_line.h"
#include "control/input/input_options.h"
#include "control/input/voice.h"
#include "control/tables/descriptors.h"
#include "engine/phonetic/keyboard/keyboard_map.h"

#include <algorithm>
#include <map>

namespace kavel::test {

// It shows the first character of each position, until another is fixed.
class FakeEngine final : public LineEngine {
public:
    struct Unit {
        std::string text;
        Pcode14 code = {};
        std::string keys = {};
    };

    std::map<Pcode14, std::string> homophones;
    keyboardMap keyboard;
    std::string* application = nullptr;
    std::vector<Unit> units;
    std::string learned;
    int wordBreaks = 0;

    MarkedText getKavelBufWhole() const override {
        std::string text;
        for (const Unit& unit : units)
            text += unit.text;
        return {text, std::string(text.size(), ' ')};
    }
    int kavelPosFromLeftMost() const override {
        std::size_t position = 0;
        for (int i = 0; i < cursor_; ++i)
            position += units[i].text.size();
        return static_cast<int>(position);
    }
    bool isKavelNumberPreceding() const override { return false; }
    std::string getCurrStrokes() const override { return units.empty() ? "" : units[focus()].keys; }

    void moveKavelCursor(int steps) override { cursor_ = std::clamp(cursor_ + steps, 0, size()); }
    void locateKavelCursor(int position) override {
        for (cursor_ = size(); kavelPosFromLeftMost() > position;)
            --cursor_;
    }

    void insertAscii(char character) override { insert({std::string(1, character)}); }
    bool insertBig5(Big5Char character) override { return insert({character.text()}); }
    bool insertBcode(std::span<const Big5Char> characters, std::string_view keys) override {
        return insert({characters.front().text(), {}, std::string(keys)});
    }
    bool insertCode(Pcode14 code, std::string_view keys) override {
        return homophones.contains(code) && insert({homophones[code].substr(0, 2), code, std::string(keys)});
    }
    void delKavelCursor() override {
        if (cursor_ < size())
            units.erase(units.begin() + cursor_);
    }
    void backDelKavelCursor() override {
        if (cursor_ > 0)
            units.erase(units.begin() + --cursor_);
    }
    void toggleKavelDisconnect() override { ++wordBreaks; }
    void updateKavelBuffer() override {}
    void clearBuffer() override {
        units.clear();
        cursor_ = 0;
    }

    void stabilizeKavelVoc(std::string_view word, Learn learn) override {
        units[focus()].text = word;
        learned += learn == Learn::yes ? word : "";
    }
    void stableModifyFocus(Pcode14 code, Big5Char character) override {
        units[focus()] = {character.text(), code};
    }
    void setKavelCyclicChar(std::span<const Big5Char> characters, int) override {
        const std::vector<Big5Char> ring = characters.empty()
                                               ? IcodeToBig5s(getFocusCode())
                                               : std::vector(characters.begin(), characters.end());
        const auto place = std::ranges::find(ring, Big5Char::at(units[focus()].text)) - ring.begin();
        units[focus()].text = ring[(place + 1) % ring.size()].text();
    }

    void moveKavelBufToQue() override { *application += getKavelBufWhole().text; }
    void setRealTimeMode(bool) override {}
    std::string getReleaseBuf() override { return {}; }

    int getBig5Freq(Big5Char character) const override { return character.ordinal(); }
    Pcode14 getFocusCode() const override { return units.empty() ? Pcode14{} : units[focus()].code; }
    std::string keyToFullStrz(std::string_view keys) const override { return keyboard.keyToFullStrz(keys); }
    bool isFullKeyString(std::string_view keys) const override {
        return keyboard.isFullKeyString(keys, static_cast<int>(keys.size()) - 1);
    }
    std::vector<Pcode14> getIcodeGestures(Pcode14 code) const override {
        std::vector<Pcode14> near;
        for (const auto& [other, characters] : homophones)
            if (other.isSyllable() && other.withTone(code.tone()) == code)
                near.push_back(other);
        return near;
    }
    std::vector<Big5Char> IcodeToBig5s(Pcode14 code) const override {
        std::vector<Big5Char> characters;
        if (homophones.contains(code))
            for (const std::string_view character : splitChars(homophones.at(code)))
                characters.push_back(Big5Char::at(character));
        return characters;
    }
    std::vector<Pcode14> big5ToIcodes(Big5Char character) const override {
        std::vector<Pcode14> codes;
        for (const auto& [code, characters] : homophones)
            if (std::ranges::count(IcodeToBig5s(code), character))
                codes.push_back(code);
        return codes;
    }

private:
    int size() const { return static_cast<int>(units.size()); }
    int focus() const { return std::min(cursor_, size() - 1); }
    bool insert(Unit unit) {
        units.insert(units.begin() + cursor_++, std::move(unit));
        return true;
    }

    int cursor_ = 0;
};

class LineFixture final : public LineHost {
public:
    explicit LineFixture(InputKind kind);

    FakeEngine engine;
    InputOptions options;
    bool expert = true;
    bool keyboardShown = false;
    std::string application; // what it has received
    std::string painted;     // the line when the pad was last told of a change
    std::string message;
    std::string opened;

    kavelIME& line() { return *line_; }
    std::string shown() const { return line_->image().text; }
    void useKeyboard(int layout);
    // As the IME module sends them; '\n' is Enter.
    void type(std::string_view keys);
    bool press(std::uint16_t code, Modifiers held = {}) { return line_->onKey({code, held}); }

private:
    void commitText(std::string_view text, Backslash) override { application += text; }
    bool isExpert() const override { return expert; }
    int columns() const override { return defaultLineLength; }
    bool isKeyboardShown() const override { return keyboardShown; }
    Conversion convertLine() override { return line_->commitKeys(); }
    void lineChanged() override { painted = shown(); }
    void focusMoved() override {}
    void characterEntered() override {}
    void showMessage(std::string_view text) override { message = text; }
    bool offerToIdioms(Keystroke) override { return false; }
    bool runHotKey(Keystroke key) override { return key.code == '0' && open("hot key"); }
    bool openHomophones() override { return false; }
    bool openSymbolPicker() override { return open("picker"); }
    void openLookupList() override { open("lookup"); }
    void openPhraseEditor(std::string_view keys) override { open("phrases " + std::string(keys)); }
    bool open(std::string window) {
        opened = std::move(window);
        return true;
    }

    Voice voice_;
    std::unique_ptr<tblBase> table_;
    std::unique_ptr<kavelIME> line_;
};

} // namespace kavel::test
