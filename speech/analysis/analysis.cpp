// The passes over a whole chunk: clauses, names, numerals and tones, and pauses.
#include "speech/analysis/analysis.h"

#include "speech/analysis/character_set.h"
#include "speech/analysis/clause.h"
#include "speech/analysis/tones.h"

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

void changeToneOfYiOrBu(int index, Lattice& lattice) {
    const s2pToken& token = lattice.tokens[index];
    const s2pToken& following = lattice.tokens[index + 1];
    // The last of a text has nothing to lean on, and keeps its reading.
    if (!isAmong(token.character, "一不") || following.kind == s2pToken::Kind::end)
        return;
    phoneticRecord& record = lattice.records[token.firstRecord];
    const bool isLast = token.firstRecord + 1 == std::ssize(lattice.records);
    const Pcode14 next = isLast ? Pcode14{} : lattice.records[token.firstRecord + 1].code;
    const bool yiKeepsTone = isLast || isAmong(following.character, "個十一時是") || next.isSymbol() ||
                             record.position == WordPosition::last;
    if (token.character == "不"_b5 || !yiKeepsTone)
        record.code = toneBeforeNext(record.code, next);
}

// With the tone change off, 一 and 不 change only at the start of a word.
void readNumeralsAndYiBu(Lattice& lattice) {
    int wordEnd = 0; // no run of numerals starts inside a word
    for (int token = 0; token + 1 < std::ssize(lattice.tokens);) {
        const std::string run = token >= wordEnd ? numeralsAt(token, lattice) : "";
        if (const int length = static_cast<int>(run.size() / 2); length >= 2) {
            readNumerals(run, lattice.recordsAt(token, length), lattice);
            token += length;
            continue;
        }
        changeToneOfYiOrBu(token, lattice);
        if (isAmong(lattice.tokens[token].character, "一之") &&
            lattice.tokens[token + 1].character == "一"_b5)
            ++token;
        const int covered = lattice.tokens[token].isCharacter() ? lattice.tokens[token].covered : 1;
        wordEnd = std::max(wordEnd, token + covered);
        token += lattice.toneChange == ToneChange::on ? 1 : covered;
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
