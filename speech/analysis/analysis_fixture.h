// For tests: small analyser tables, and records as text.
#pragma once

#include "speech/analysis/analysis.h"
#include "support/voice/voice_files.h"
#include "tests/support/test.h"

#include <algorithm>
#include <filesystem>

namespace kavel::test {

// It starts with the punctuation, the numerals and a few letters.
class SpeechTables {
public:
    SpeechTables() {
        for (const std::string_view mark : splitChars("，。、；：？！．「」"))
            lists_[Big5Char::at(mark).ordinal()] = {Pcode14::fromSymbol(' ')};
        characters(
            "零一二三四五六七八九十百千萬點ＡＢ",
            "ㄌㄧㄥˊ ㄧ ㄦˋ ㄙㄢ ㄙˋ ㄨˇ ㄌㄧㄡˋ ㄑㄧ ㄅㄚ ㄐㄧㄡˇ ㄕˊ ㄅㄞˇ ㄑㄧㄢ ㄨㄢˋ ㄉㄧㄢˇ ㄟ ㄅㄧ");
    }

    // Gives each character one more reading, unless it has it. Returns their row, were they a word.
    speech::WordRow characters(std::string_view text, std::string_view zhuyin) {
        speech::WordRow row;
        const std::vector<Pcode14> codes = parseSyllables(zhuyin);
        REQUIRE(codes.size() == text.size() / 2);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int ordinal = Big5Char::at(text, 2 * i).ordinal();
            std::vector<Pcode14>& list = lists_[ordinal];
            const auto number = std::ranges::find(list, codes[i]) - list.begin();
            if (number == std::ssize(list))
                list.push_back(codes[i]);
            if (i < speech::maxWordLength) {
                row.characters[i] = static_cast<std::uint16_t>(ordinal);
                row.readings[i] = static_cast<std::uint8_t>(number);
            }
        }
        return row;
    }

    // `sense` is one, in its stored form.
    void word(std::string_view text, std::string_view zhuyin, std::uint8_t weight = 5, ByteView sense = {}) {
        speech::WordRow row = characters(text, zhuyin);
        row.leftWeight = row.rightWeight = weight;
        row.senseCount = !sense.empty();
        row.senseOffset = static_cast<std::uint32_t>(words_.ruleArea.size());
        words_.ruleArea.insert(words_.ruleArea.end(), sense.begin(), sense.end());
        words_.rows[text.size() / 2 - 1].push_back(row);
        words_.sortRows();
    }

    speech::RuleIndex& ruleIndex() { return words_.ruleIndex; }

    void write(const TempFolder& folder) const {
        const speech::dataBase4s2p tables{semnTable::flat(speech::dataBase4s2p::specialClassCount),
                                          speech::multiPcodeBase(lists_), words_};
        std::filesystem::create_directory(folder / speechFolderName);
        for (const auto& [name, contents] : tables.serialize())
            writeText(speechFilePath(folder.path(), name), asText(contents));
    }

    // By way of the files.
    speech::dataBase4s2p load() const {
        const TempFolder folder;
        write(folder);
        return std::get<speech::dataBase4s2p>(speech::dataBase4s2p::load(folder.path()));
    }

private:
    std::vector<std::vector<Pcode14>> lists_{Big5Char::ordinalCount};
    speech::WordTable words_;
};

// The syllables between blanks, with "-" for a silent record and "|" for a pause.
inline std::string said(const speech::Records& records) {
    std::string text;
    for (const speech::phoneticRecord& record : records)
        text += (record.code.isSymbol() ? "|" : record.code ? zhuyinText(record.code) : "-") + ' ';
    return std::string(trimBlanks(text));
}

// A sign for each record: "<=>" is a word of three syllables, "o" a word of one.
inline std::string wordShapes(const speech::Records& records) {
    std::string text;
    for (const speech::phoneticRecord& record : records)
        text += "o><="[static_cast<int>(record.position)];
    return text;
}

} // namespace kavel::test
