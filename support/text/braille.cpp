// The cells of Zhuyin symbols and punctuation.
#include "support/text/braille.h"

#include "support/text/big5.h"
#include "support/text/key_caps.h"
#include "support/text/zhuyin.h"

#include <algorithm>

namespace kavel {
namespace {

// A cell is to its symbol what a key is to its cap.
constexpr KeyCaps initialCells{"opmqdfncklrkjeabighje", zhuyinInitials};
constexpr KeyCaps medialCells{"*/|", zhuyinMedials};
constexpr KeyCaps finalCells{"><!5w0%(vuxz:", zhuyinFinals};
constexpr KeyCaps toneCells{"1@\"a", zhuyinToneMarks};
constexpr KeyCaps toneKeyCodes{"1`\"a", zhuyinToneMarks};
// The one cell of a medial and a final together, in the order of the medials.
constexpr KeyCaps rhymeCells[] = {
    {")0+5{st?.y", "ㄚㄛㄝㄞㄠㄡㄢㄣㄤㄥ"}, {"937$}=_&", "ㄚㄛㄞㄟㄢㄣㄤㄥ"}, {"8~46", "ㄝㄢㄣㄥ"}};

constexpr char firstToneCell = '\'';
constexpr char emptyRhymeCell = ':';
constexpr Big5Char ellipsis = "…"_b5;

struct Punctuation {
    Big5Char character;
    std::string_view cells;
};

constexpr Punctuation punctuation[] = {
    {"，"_b5, "2"},  {"；"_b5, ";"},  {"、"_b5, ","}, {"「"_b5, ";-"},      {"」"_b5, "-2"},
    {"『"_b5, "88"}, {"』"_b5, "00"}, {"（"_b5, "{"}, {"："_b5, "33"},      {"）"_b5, "o"},
    {"。"_b5, "-"},  {"！"_b5, "l"},  {"﹖"_b5, "o"}, {"\xA1\x45"_b5, "-"}, {"﹃"_b5, ";-"},
    {"﹄"_b5, "-2"}, {"※"_b5, "`#"},  {"◎"_b5, "{o"}, {"〔"_b5, "&"},       {"〕"_b5, "y"},
    {"｛"_b5, "8"},  {"｝"_b5, "0"},  {"＋"_b5, "+"}, {"－"_b5, "-"},       {"×"_b5, "*"},
    {"÷"_b5, "/"},   {"＝"_b5, ".k"}, {"—"_b5, " "},  {ellipsis, "\"\"\""},
};

struct ZhuyinStyle {
    KeyCaps tones;
    bool emptyRhymeInFirstTone;
};

constexpr ZhuyinStyle brailleStyle{toneCells, true};
constexpr ZhuyinStyle keyCodeStyle{toneKeyCodes, false};

// The cells of the Zhuyin symbol that starts the text, which is taken off, with the final that shares
// its cell. Any other character gives none and stays.
std::string takeZhuyinCells(std::string_view& text, const ZhuyinStyle& style) {
    const Big5Char symbol = Big5Char::at(text);
    const Big5Char next = Big5Char::at(text, 2);
    std::string cells;
    if (const char initial = initialCells.keyOf(symbol)) {
        cells = initial;
        const bool endsSyllable = next ? style.tones.keyOf(next) != '\0' : style.emptyRhymeInFirstTone;
        if (symbol >= "ㄓ"_b5 && endsSyllable)
            cells += emptyRhymeCell;
    } else if (const char medial = medialCells.keyOf(symbol)) {
        const char rhyme = rhymeCells[medialCells.keys.find(medial)].keyOf(next);
        cells = rhyme ? rhyme : medial;
        if (rhyme)
            text.remove_prefix(2);
    } else if (const char final = finalCells.keyOf(symbol)) {
        cells = final;
    } else if (const char tone = style.tones.keyOf(symbol)) {
        cells = tone;
    } else {
        return {};
    }
    text.remove_prefix(2);
    return cells;
}

void putCellCount(BrailleMarks& marks, std::size_t count) {
    if (marks.text.size() <= marks.index)
        marks.text.resize(marks.index + 1, ' ');
    marks.text[marks.index++] = static_cast<char>('0' + std::min<std::size_t>(count, 9));
}

void putAscii(char character, std::string& cells, BrailleMarks& marks) {
    constexpr std::string_view digitCells = "jabcdefghi";
    const char cell = character >= '0' && character <= '9' ? digitCells[character - '0']
                                                           : toLowerAscii({&character, 1}).front();
    cells += cell;
    if (cell != character)
        putCellCount(marks, 1);
    else
        ++marks.index;
}

void putPunctuation(Big5Char character, std::string& cells, BrailleMarks& marks) {
    const auto found = std::ranges::find(punctuation, character, &Punctuation::character);
    if (found == std::end(punctuation))
        return;
    cells += found->cells;
    putCellCount(marks, found->cells.size());
    // It stands for two characters of the text.
    if (character == ellipsis)
        ++marks.index;
}

void mapWord(std::string_view word, std::string& cells, BrailleMarks& marks) {
    const bool isMarkedAsCopy = marks.index < marks.text.size() &&
                                marks.text[marks.index] == BrailleMarks::insertedBlank &&
                                std::ranges::none_of(word, isLeadByte);
    if (isMarkedAsCopy) {
        cells.append(word) += ' ';
        ++marks.index;
    } else if (zhuyinToBraille(word, cells, marks)) {
        cells += ' ';
    }
}

} // namespace

bool zhuyinToBraille(std::string_view word, std::string& cells, BrailleMarks& marks) {
    word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
    if (word.empty()) {
        cells += ' ';
        return false;
    }
    std::size_t zhuyinCells = 0;
    bool isToned = false;
    while (!word.empty()) {
        const Big5Char character = Big5Char::at(word);
        if (const std::string taken = takeZhuyinCells(word, brailleStyle); !taken.empty()) {
            cells += taken;
            zhuyinCells += taken.size();
            isToned = isToned || toneCells.keyOf(character);
            continue;
        }
        if (charLength(word) == 1)
            putAscii(word.front(), cells, marks);
        else
            putPunctuation(character, cells, marks);
        word.remove_prefix(charLength(word));
    }
    if (zhuyinCells == 0)
        return true;
    if (!isToned)
        cells += firstToneCell;
    putCellCount(marks, zhuyinCells + (isToned ? 0 : 1));
    return false;
}

std::string mapWordsByMarks(std::string_view text, std::string& markText) {
    BrailleMarks marks{std::move(markText)};
    std::string cells;
    std::string word;
    for (const std::string_view character : splitChars(text)) {
        if (character == "|") {
            ++marks.index;
        } else if (character == " ") {
            mapWord(word, cells, marks);
            word.clear();
        } else {
            word += character;
        }
    }
    if (!word.empty())
        mapWord(word, cells, marks);
    markText = std::move(marks.text);
    return cells;
}

std::string mapWordsByMarks(std::string_view text) {
    std::string marks;
    return mapWordsByMarks(text, marks);
}

std::string zhuyinToKeyCodes(std::string_view syllable) {
    std::string keys;
    while (!syllable.empty()) {
        const std::string taken = takeZhuyinCells(syllable, keyCodeStyle);
        if (taken.empty())
            syllable.remove_prefix(charLength(syllable));
        keys += taken;
    }
    return keys;
}

} // namespace kavel
