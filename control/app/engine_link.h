// The link to one conversion engine and its input line. Every engine call of the control centre goes
// through the link of the current input method; while its line is closed they all come to nothing.
#pragma once

#include "control/input/line_engine.h"
#include "engine/include/records.h"
#include "engine/include/status.h"

#include <optional>
#include <utility>

namespace kavel {

// A word as the dictionaries know it: the text, and the engine's code for each character.
struct CodedWord {
    std::string text;
    short codes[maxVocLength] = {};

    short length() const { return static_cast<short>(text.size() / 2); }
};

// The calls that insert a unit answer the character that it shows, 0 when it did not go in, or that
// the line is not open.
inline bool wentIn(short answer) {
    return answer != 0 && answer != status::badHandle;
}

class kvDLL : public LineEngine {
public:
    virtual bool isPhonetic() const = 0;
    const char* dllName() const;

    // Opens the line and loads the user's files. On failure, gives the engine's own words for it.
    [[nodiscard]] std::optional<std::string> openInputLine(kavelApBase& client);
    // These answer false when what the engine has learned could not be saved into the user's files.
    [[nodiscard]] bool closeKavelInputLine();
    bool isOpen() const { return line_ != noLine; }
    // The line opens again at each switch of method and finds the same files: a damage that the user has
    // been told of is told again only when the user asks, as after changing the files with a tool.
    void loadUserDict(bool tellAgain = false);
    // The engine's words when the last load found the user's own files damaged, once: whoever takes
    // them tells the user.
    std::optional<std::string> takeUserFileTrouble() { return std::exchange(userFileTrouble_, std::nullopt); }
    [[nodiscard]] bool saveHeuristic();

    void adjustKavelBufSize(int bytes);
    void setLearning(bool on);
    // The conversion context at this place in the engine's list, and a context's choice for the line.
    int getKavelEnvAssign(int place) const;
    void chooseKavelEnv(int context);
    void deChooseKavelEnv(int context);
    virtual void setKeyboardMethod(KeyboardMethod, const std::string& /*keyOrder*/) {}
    virtual void setPinyinMethod(bool /*tongyong*/) {}
    // The key that chooses candidate `i`, from 0 to 8.
    char getSelectKeyIndex(int i) const;

    // The words that cover the focus, each with the position at which it starts.
    struct PlacedWord {
        std::string text;
        int start;
    };
    std::vector<PlacedWord> getCursorVocs() const;
    // Fixes the word from the focus on, with a word break at either end.
    void stabilizeKavelBreakVoc(std::string_view word);

    // The `length` characters that end at the focus.
    struct WordAhead {
        CodedWord word;
        int known;       // bits of `known`
        short firstUnit; // for regetKavelLink
    };
    std::optional<WordAhead> getKavelVocAhead(int length) const;
    void regetKavelLink(short unit);

    // `kind` is userVocKind or suppressedVocKind; the answer is a `status`.
    int addKavelCustVoc(const CodedWord& word, short kind);
    int delKavelCustVoc(const CodedWord& word, short kind);
    bool existKavelMainVoc(const CodedWord& word) const;

    // The user's dictionary: word `number` of the key `index`.
    struct UserWord {
        CodedWord word;
        short kind;
    };
    std::optional<UserWord> getCustIndexedVoc(int index, int number) const;
    std::string getCustBaseName() const;

    // The shorthand phrases whose keys fit a pattern, as indices for getIndexedShortHand.
    std::vector<int> getShortHandIndex(const std::string& pattern) const;
    struct Shorthand {
        std::string key;
        std::string phrase;
    };
    std::optional<Shorthand> getIndexedShortHand(int index) const;

    MarkedText getKavelBufWhole() const override;
    int kavelPosFromLeftMost() const override;
    bool isKavelNumberPreceding() const override;
    std::string getCurrStrokes() const override;
    void moveKavelCursor(int characters) override;
    void locateKavelCursor(int position) override;
    void insertAscii(char character) override;
    bool insertBig5(Big5Char character) override;
    bool insertBcode(std::span<const Big5Char> characters, std::string_view keys) override;
    void delKavelCursor() override;
    void backDelKavelCursor() override;
    void toggleKavelDisconnect() override;
    void updateKavelBuffer() override;
    void clearBuffer() override;
    void stabilizeKavelVoc(std::string_view word, Learn learn) override;
    void moveKavelBufToQue() override;
    void setRealTimeMode(bool on) override;
    std::string getReleaseBuf() override;

protected:
    ~kvDLL() = default;

    bool isSaved(int status) const;

    // The engines refuse this handle, and so do nothing.
    static constexpr short noLine = -1;
    short line_ = noLine;
    std::optional<std::string> userFileTrouble_;
    std::string toldTrouble_; // since the files last loaded whole
};

class kvphDLL final : public kvDLL {
public:
    bool isPhonetic() const override { return true; }
    // Nothing when the engine lacks one of the syllables, or they are not one for each character.
    std::optional<CodedWord> codedWord(std::string_view text, std::span<const Pcode14> syllables) const;

    void setKeyboardMethod(KeyboardMethod method, const std::string& keyOrder) override;
    void setPinyinMethod(bool tongyong) override;
    void setKavelCyclicChar(std::span<const Big5Char> characters, int cycle) override;
    Pcode14 getFocusCode() const override;
    bool insertCode(Pcode14 code, std::string_view keys) override;
    void stableModifyFocus(Pcode14 code, Big5Char character) override;
    std::string keyToFullStrz(std::string_view keys) const override;
    bool isFullKeyString(std::string_view keys) const override;
    std::vector<Pcode14> getIcodeGestures(Pcode14 code) const override;
    std::string Icode2strz11(Pcode14 code) const override;
    std::vector<Big5Char> IcodeToBig5s(Pcode14 code) const override;
    std::vector<Pcode14> big5ToIcodes(Big5Char character) const override;
};

class kvbfDLL final : public kvDLL {
public:
    bool isPhonetic() const override { return false; }

    void setKavelCyclicChar(std::span<const Big5Char> characters, int cycle) override;
    int getBig5Freq(Big5Char character) const override;
};

} // namespace kavel
