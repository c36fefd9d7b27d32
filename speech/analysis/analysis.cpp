// The passes over a whole chunk: clauses, names, numerals and tones, and pauses.
#include "speech/analysis/analysis.h"

#include "speech/analysis/character_set.h"
#include "speech/analysis/clause.h"
#include "speech/analysis/tones.h"

#include <algorithm>

namespace kavel::speech {
namespace {

constexpr std::string_view numerals = "零一二三四五六七八九十百千萬億兆京垓紫點０１２３４５６７８９兩．"
                                      "壹貳參肆伍陸柒捌玖拾佰仟○";

struct Pause {
    std::string_view marks;
    int tenths;
};
constexpr Pause pauses[] = {{"，．；", 4}, {"、（）「」", 2}, {"。", 8}, {"：", 3}, {"？", 6}, {"！", 5}};

void analyseClauses(Lattice& lattice) {
    int start = 0;
    for (int token = 0; token < std::ssize(lattice.tokens); ++token) {
        if (lattice.tokens[token].closesClause()) {
            analyseClause({start, token}, lattice);
            start = token + 1;
        }
    }
}

// A surname, or several, and one or two given names become one word.
void groupPersonalNames(Lattice& lattice) {
    using enum s2pToken::NameMark;
    const auto markAt = [&](int token) { return lattice.tokens[token].nameMark; };
    for (int token = 0; token < std::ssize(lattice.tokens);) {
        const int start = token++;
        if (markAt(start) != surname)
            continue;
        while (markAt(token) == surname)
            ++token;
        int length = 1;
        for (; length < 3 && markAt(token) == givenName; ++token)
            ++length;
        if (length == 1)
            continue;
        lattice.tokens[start].covered = length;
        const RecordSpan name = lattice.recordsAt(start, length);
        setWordFlags(name, lattice.toneChange);
        name[0].semanticClass = lattice.tables.classOf(SpecialClass::name);
    }
}

// The numerals from the token on that start no longer word.
std::string numeralsAt(int token, const Lattice& lattice) {
    std::string run;
    for (; lattice.tokens[token].covered == 1; ++token) {
        const Big5Char character = lattice.tokens[token].character;
        if (character != middleDot && !isAmong(character, numerals))
            break;
        run += character.text();
    }
    return run;
}

void readNumerals(std::string_view run, RecordSpan records, const Lattice& lattice) {
    readNumeralRun(run, records, lattice.toneChange);
    for (phoneticRecord& record : records) {
        if (record.position == WordPosition::first || record.position == WordPosition::alone)
            record.semanticClass = lattice.tables.classOf(SpecialClass::digits);
    }
}

Big5Char characterAt(int index, const Lattice& lattice) {
    const bool isCharacter =
        index >= 0 && index < std::ssize(lattice.tokens) && lattice.tokens[index].isCharacter();
    return isCharacter ? lattice.tokens[index].character : Big5Char{};
}

bool isListedWord(int start, int length, const Lattice& lattice) {
    const auto& words = lattice.tokens[start].words;
    return std::ranges::any_of(words, [&](const wordEntry* word) { return word->length == length; });
}

// 一 keeps its own tone where it is a number said as such rather than "one" of something: in ordinals
// (第一名, 初一, 星期一, 週一), among the digits of a number (十一, 一百零一, 一二三), and in dates and clock
// times (一月, 一號, 五月一日, 十一點, 一點半); and between the halves of a doubled verb (看一看).
bool yiIsNumber(int index, const Lattice& lattice) {
    const Big5Char before = characterAt(index - 1, lattice);
    const Big5Char beforeThat = characterAt(index - 2, lattice);
    const Big5Char after = characterAt(index + 1, lattice);
    const Big5Char afterThat = characterAt(index + 2, lattice);
    constexpr std::string_view digits = "零○二三四五六七八九十拾";
    // 週一 is Monday, unless 一 begins a word: 這週一定.
    const bool isDayOf = isAmong(before, "初週周") && !isListedWord(index, 2, lattice);
    const bool isOrdinal = before == "第"_b5 || isDayOf || (before == "期"_b5 && beforeThat == "星"_b5) ||
                           (before == "拜"_b5 && beforeThat == "禮"_b5) ||
                           (after == "年"_b5 && afterThat == "級"_b5) || after == "樓"_b5;
    const bool isDate = isAmong(after, "月號") || (before == "月"_b5 && isAmong(after, "日號"));
    const bool isTime = (after == "點"_b5 && isAmong(afterThat, "半鐘整零一二三四五六七八九十")) ||
                        (before == "午"_b5 && isAmong(after, "點時"));
    const bool isBetweenDoubled = before == after && before.isIdeograph(); // 看一看
    return isOrdinal || isDate || isTime || isBetweenDoubled || isAmong(before, digits) ||
           isAmong(after, digits);
}

// The tokens of the word that was settled at `start`.
struct WordSpan {
    int start = 0;
    int end = 0;
};

// Inside a word of the tables, a 一 that ends one word and comes before another was not said as "one"
// of what follows: 統一發票 is 統一 and 發票.
bool yiEndsInnerWord(int index, WordSpan word, const Lattice& lattice) {
    if (index + 2 >= word.end || !isListedWord(index + 1, word.end - index - 1, lattice))
        return false;
    for (int start = word.start; start < index; ++start) {
        if (isListedWord(start, index - start + 1, lattice))
            return true;
    }
    return false;
}

void changeToneOfYiOrBu(int index, WordSpan word, Lattice& lattice) {
    const s2pToken& token = lattice.tokens[index];
    const s2pToken& following = lattice.tokens[index + 1];
    // The last of a text has nothing to lean on, and keeps its reading.
    if (!isAmong(token.character, "一不") || following.kind == s2pToken::Kind::end)
        return;
    phoneticRecord& record = lattice.records[token.firstRecord];
    const bool isLast = token.firstRecord + 1 == std::ssize(lattice.records);
    const Pcode14 next = isLast ? Pcode14{} : lattice.records[token.firstRecord + 1].code;
    // Before 個 and 時 一 changes as before any other syllable: ㄧˊ ㄍㄜˋ, ㄧˋ ㄕˊ. A word that ends in 一
    // keeps it, unless 一 counts what follows: 每一站, 另一方面.
    const bool countsNext = isAmong(characterAt(index - 1, lattice), "這那哪每另任上下");
    const bool endsWord =
        !countsNext && (record.position == WordPosition::last || yiEndsInnerWord(index, word, lattice));
    const bool yiKeepsTone = isLast || isAmong(following.character, "一是") || next.isSymbol() || endsWord ||
                             yiIsNumber(index, lattice);
    if (token.character == "不"_b5 || !yiKeepsTone)
        record.code = toneBeforeNext(record.code, next);
}

// 一 and 不 follow their neighbours inside a word as well as at its start, whether third tones change or not.
void readNumeralsAndYiBu(Lattice& lattice) {
    WordSpan word; // no run of numerals starts inside a word
    const auto wordAt = [&](int token) {
        const s2pToken& at = lattice.tokens[token];
        return WordSpan{token, token + (at.isCharacter() ? at.covered : 1)};
    };
    for (int token = 0; token + 1 < std::ssize(lattice.tokens); ++token) {
        const bool startsWord = token >= word.end;
        if (startsWord) {
            const std::string run = numeralsAt(token, lattice);
            if (const int length = static_cast<int>(run.size() / 2); length >= 2) {
                readNumerals(run, lattice.recordsAt(token, length), lattice);
                token += length - 1;
                continue;
            }
            word = wordAt(token);
        }
        const Big5Char character = characterAt(token, lattice);
        changeToneOfYiOrBu(token, word, lattice);
        if (isAmong(character, "一之") && characterAt(token + 1, lattice) == "一"_b5 && ++token >= word.end)
            word = wordAt(token);
    }
}

void markPauses(RecordSpan records) {
    for (phoneticRecord& record : records) {
        for (const Pause& pause : pauses) {
            if (record.character.isSymbol() && isAmong(record.character, pause.marks))
                record.prosody.setPause(pause.tenths);
        }
    }
}

} // namespace

Records s2pAnalysis::readChunk(std::string_view chunk) const {
    const NormalizedText normalized = normalizeText(chunk, numbers);
    Records records = analyseText(normalized.text);
    applyOverrides(normalized.overrides, records);
    markPhrases(records, toneChange);
    return records;
}

Records s2pAnalysis::analyseText(std::string_view text) const {
    Lattice lattice{tables, toneChange};
    tokenizeText(text, lattice);
    lookupWords(userWords, lattice);
    analyseClauses(lattice);
    groupPersonalNames(lattice);
    readNumeralsAndYiBu(lattice);
    changeTonesAcrossWords(lattice.records, toneChange);
    markPauses(lattice.records);
    return std::move(lattice.records);
}

} // namespace kavel::speech
