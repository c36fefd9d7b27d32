// Writes the control centre's tables: the key tables of the input methods and the per-character tables.
#include "data/sources/compiler.h"
#include "data/sources/lexicon.h"
#include "data/sources/unicode.h"
#include "data/sources/variants.h"
#include "support/formats/big5_tables.h"
#include "support/formats/key_table.h"
#include "support/text/marked_vowels.h"
#include "support/text/pinyin.h"
#include "support/text/zhuyin_keys.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::data;

namespace {

// One way to type a character, and how often it is meant.
struct Entry {
    KeyRecord record;
    double weight;
};

using Entries = std::vector<Entry>;

std::string zhuyinKeys(Pcode14 code) {
    return zhuyinToKeys(zhuyinText(code));
}

// Empty for ㄝ, which is spelled like ㄜ: the engine would read the key as another syllable.
std::string unambiguousPinyinKey(Pcode14 code) {
    const std::string key = pinyinKey(code);
    return parsePinyin(TypedPinyin::split(key).letters).withTone(code.tone()) == code ? key : "";
}

Entries readingEntries(const Lexicon& lexicon, std::string (*keysOf)(Pcode14)) {
    constexpr char mainOrder = '9';
    Entries entries;
    for (const Character& character : lexicon.characters) {
        char order = mainOrder;
        for (const CharReading& reading : character.readings) {
            entries.push_back(
                {{keysOf(reading.code), character.code, order}, character.usage * reading.share});
            order = std::max<char>(order - 1, KeyRecord::plainOrder);
        }
    }
    return entries;
}

// The Zhuyin letters type themselves too, after the characters of the same sound.
Entries zhuyinEntries(const Lexicon& lexicon) {
    Entries entries = readingEntries(lexicon, zhuyinKeys);
    for (const std::string_view letters : {zhuyinInitials, zhuyinMedials, zhuyinFinals}) {
        for (const std::string_view letter : splitChars(letters))
            entries.push_back({{zhuyinToKeys(letter), Big5Char::at(letter)}, -1});
    }
    return entries;
}

Entries cangjieEntries(const Lexicon& lexicon) {
    Entries entries;
    for (const Character& character : lexicon.characters) {
        if (character.code.isIdeograph())
            entries.push_back({{character.cangjie, character.code}, character.usage});
    }
    return entries;
}

// The twin for characters beyond standard Big5 starts out empty.
void writeKeyTable(const Job& job, const KeyTableLayout& layout, Entries entries) {
    std::ranges::stable_sort(entries, std::greater(), &Entry::weight);
    KeyTable table{layout};
    std::string leftOut;
    for (const auto& [record, weight] : entries) {
        if (record.keys.empty() || record.keys.size() > layout.keySize)
            leftOut += record.character.text();
        else
            table.records.push_back(record);
    }
    table.sort();
    job.write(layout.fileName, table.serialize());
    job.write(layout.extensionFileName, {});
    report(std::string(layout.fileName) + ": " + std::to_string(table.records.size()) + " records" +
           (leftOut.empty() ? "" : "; no keys for a code of " + leftOut));
}

b5Base baseTable(const Lexicon& lexicon) {
    const std::vector<GbChar> gb = big5ToGbTable();
    b5Base table;
    for (const Character& character : lexicon.characters) {
        table.records.push_back({gb.at(character.code.ordinal()),
                                 character.readings.empty() ? Pcode14{} : character.readings.front().code});
    }
    return table;
}

b5UniTbl unicodeTable(const Lexicon& lexicon) {
    b5UniTbl table;
    for (const Character& character : lexicon.characters) {
        if (const char32_t unicode = unicodeOf(character.code))
            table.units[character.code] = static_cast<char16_t>(unicode);
    }
    for (std::size_t i = 0; i < markedVowels.size(); ++i)
        table.units[markedVowelCode(i)] = markedVowels[i];
    return table;
}

// Each reading as its standard keys, filled up with blanks; the main one first.
phoneticTbl readingTable(const Lexicon& lexicon) {
    phoneticTbl table;
    std::string cut;
    for (const Character& character : lexicon.characters) {
        std::string text;
        for (const CharReading& reading : character.readings) {
            const std::string keys = zhuyinKeys(reading.code);
            text.append(keys).append(zhuyinTableLayout.keySize - keys.size(), ' ');
        }
        if (text.size() > phoneticTbl::textSize)
            cut += character.code.text();
        if (!text.empty())
            table.texts[character.code.memoryOrder()] = text.substr(0, phoneticTbl::textSize);
    }
    if (!cut.empty())
        report(std::string(phoneticTbl::fileName) + ": no room for the rarest readings of " + cut);
    return table;
}

void compile(const Job& job) {
    const Lexicon lexicon = Lexicon::load();
    writeKeyTable(job, zhuyinTableLayout, zhuyinEntries(lexicon));
    writeKeyTable(job, pinyinTableLayout, readingEntries(lexicon, unambiguousPinyinKey));
    writeKeyTable(job, cangjieTableLayout, cangjieEntries(lexicon));
    job.write(b5Base::fileName, baseTable(lexicon).serialize());
    job.write(b5UniTbl::fileName, unicodeTable(lexicon).serialize());
    job.write(gbInfTbl::fileName, gbInfTbl{gbToBig5Table()}.serialize());
    job.write(phoneticTbl::fileName, readingTable(lexicon).serialize());
    job.write(std::string("SPKTAB/") + fakeB5Tbl::fileName, fakeB5Tbl{}.serialize());
    job.write(userKeyFileName, asBytes(std::string(defaultUserKeyOrder) + "\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, compile);
}
