// Braille has its own rules for blanks and a sign before each number. The text is laid out by these
// first, then read, and the reading turned into cells.
#include "speech/text/braille_text.h"

#include "speech/analysis/character_set.h"
#include "speech/text/phonetic_text.h"
#include "support/text/braille.h"

#include <algorithm>

namespace kavel::speech {
namespace {

using enum BrailleMark;

constexpr std::string_view asciiMarks = ",;(:)!?[]{}+-*=";
constexpr std::string_view fullWidthMarks = "，；（：）！﹖〔〕｛｝＋－×＝";
constexpr std::string_view operators = "＋－×÷";
constexpr Big5Char ellipsis = "…"_b5;

struct Item {
    std::string text; // one character, or none
    BrailleMark mark;
};

bool isChinese(Big5Char code) {
    return code >= "一"_b5 && !isUserDefined(code) && code.trail >= 0x40;
}

bool hasReading(Big5Char code) {
    const auto isIn = [&](Big5Char first, Big5Char last) { return code >= first && code <= last; };
    return isIn("０"_b5, "９"_b5) || isIn("Ａ"_b5, "ｚ"_b5) || isIn("ㄅ"_b5, "ˋ"_b5) ||
           isIn("一"_b5, Big5Char::fromNumber(0xF9DC));
}

class Layout {
public:
    explicit Layout(std::string_view text) : rest_(text) {}

    std::vector<Item> run() && {
        while (!rest_.empty()) {
            const Big5Char code = next();
            const char byte = rest_[0];
            take();
            if (code >= "Ⅰ"_b5 && code <= "Ⅸ"_b5)
                addByte(static_cast<char>('1' + code.trail - "Ⅰ"_b5.trail));
            else if (code)
                addCharacter(code);
            else if (const std::size_t mark = asciiMarks.find(byte); mark != asciiMarks.npos)
                addAsciiMark(Big5Char::at(fullWidthMarks, 2 * mark));
            else if (byte > ' ')
                addByte(byte);
        }
        return std::move(items_);
    }

private:
    // These two give no character for a single byte.
    Big5Char next() const { return charLength(rest_) == 2 ? Big5Char::at(rest_) : Big5Char{}; }
    Big5Char last() const { return lastText().size() == 2 ? Big5Char::at(lastText()) : Big5Char{}; }

    std::string_view lastText() const {
        const auto item =
            std::find_if(items_.rbegin(), items_.rend(), [](const Item& i) { return !i.text.empty(); });
        return item == items_.rend() ? "" : std::string_view(item->text);
    }

    void take() {
        afterSourceBlank_ = rest_[0] == ' ';
        rest_.remove_prefix(charLength(rest_));
    }
    void skipBlanks() {
        while (rest_.starts_with(' '))
            take();
    }

    void insertBlank() { items_.push_back({" ", insertedBlank}); }
    void separateIf(bool condition) {
        if (condition)
            items_.push_back({" ", afterSourceBlank_ ? sourceBlank : insertedBlank});
    }

    void writeSymbol(Big5Char symbol, bool afterBlank = false) {
        while (!items_.empty() && items_.back().text == " ")
            items_.pop_back();
        if (afterBlank)
            insertBlank();
        items_.push_back({symbol.text(), character});
        skipBlanks();
    }

    void addByte(char byte) {
        if (isChinese(last()))
            insertBlank();
        if (isDigit(byte) && !inNumber_) {
            items_.push_back({"#", numberSign});
            inNumber_ = true;
        }
        items_.push_back({{byte}, singleByte});
    }

    void addAsciiMark(Big5Char mark) {
        addCharacter(mark);
        inNumber_ = inNumber_ && isAmong(mark, operators);
    }

    void addCharacter(Big5Char code) {
        if (isAmong(code, operators) || code == "＝"_b5)
            return addOperator(code);
        inNumber_ = false;
        if (isAmong(code, "，；、：—※◎") || code == middleDot) {
            writeSymbol(code, isAmong(code, "※◎"));
            separateIf(code == "◎"_b5 || (code == "※"_b5 && isChinese(next())) ||
                       (code == "："_b5 && next() == "我"_b5));
        } else if (isAmong(code, "。！﹖？」』﹃）〕｝")) {
            writeSymbol(code);
            separateIf(isChinese(next()));
        } else if (code == ellipsis) {
            addEllipsis();
        } else if (isAmong(code, "「『﹄（〔｛")) {
            addOpeningMark(code);
        } else if (hasReading(code)) {
            addReadable(code);
        } else {
            items_.push_back({"|", unknown});
        }
    }

    // A number goes on across its operators.
    void addOperator(Big5Char code) {
        writeSymbol(code, code == "＝"_b5 && inNumber_);
        const bool digitFollows = !rest_.empty() && isDigit(rest_[0]);
        inNumber_ = inNumber_ && (digitFollows || isAmong(next(), operators));
        separateIf(next() || (digitFollows && code == "＝"_b5));
    }

    void addEllipsis() {
        writeSymbol(ellipsis);
        if (next() == ellipsis)
            take();
        else
            items_.pop_back();
        items_.push_back({"", ellipsisPart});
    }

    void addOpeningMark(Big5Char code) {
        if (isAmong(last(), "」』﹃"))
            insertBlank();
        items_.push_back({code.text(), character});
        skipBlanks();
        while (isAmong(next(), "。！﹖"))
            take();
    }

    void addReadable(Big5Char code) {
        const bool followsOnlyUnknown = items_.size() == 1 && items_[0].mark == unknown;
        if ((lastText().size() == 1 && lastText() != " " && !followsOnlyUnknown) || last() == ellipsis)
            insertBlank();
        items_.push_back({code.text(), character});
    }

    std::string_view rest_;
    std::vector<Item> items_;
    bool inNumber_ = false;
    bool afterSourceBlank_ = false;
};

char cellCount(const ReadingItem& item) {
    std::string cells;
    BrailleMarks unused;
    if (item.syllable || !item.literal.empty())
        zhuyinToBraille(item.syllable ? zhuyinText(item.syllable) : item.literal, cells, unused);
    return static_cast<char>(cells.empty() ? static_cast<char>(unknown) : '0' + cells.size());
}

} // namespace

BrailleText textToBraille(std::string_view text, const s2pAnalysis& analysis) {
    const std::vector<Item> items = Layout(text).run();
    std::string laidOut;
    for (const Item& item : items)
        laidOut += item.text;
    const Reading reading = textToPhonetic(laidOut, ChunkUse::braille, analysis, {});

    BrailleText braille{mapWordsByMarks(phoneticText(reading)), {}};
    std::size_t index = 0;
    for (const Item& item : items) {
        braille.marks += item.mark == character ? cellCount(reading.at(index)) : static_cast<char>(item.mark);
        index += !item.text.empty();
    }
    return braille;
}

} // namespace kavel::speech
