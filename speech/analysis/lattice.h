// A text as tokens, with every word that may start at each, and the records that they fill.
#pragma once

#include "speech/analysis/data_base.h"
#include "speech/analysis/phonetic_record.h"
#include "speech/analysis/senses.h"
#include "speech/analysis/user_dictionary.h"

#include <deque>

namespace kavel::speech {

using WordCodes = std::array<Pcode14, maxWordLength>;

struct wordEntry {
    int start = 0; // its first token
    int length = 0;
    WordCodes codes{};
    std::uint8_t leftWeight = 0;
    std::uint8_t rightWeight = 0;
    std::vector<senseRecord> senses{}; // only a word that a rule has entered has none
    std::uint8_t bonus = 0;
    bool alive = true; // still competing

    bool hasActiveSense() const;
};

struct s2pToken {
    enum class Kind { character, spelled, silent, end };
    enum class NameMark { none, surname, givenName };

    Kind kind;
    int firstRecord;
    // For a character 1, or the length of the word settled at it; otherwise the number of its records.
    int covered = 0;
    Big5Char character{};
    std::uint8_t semanticClass = 0; // of a spelled token: digits, letters or a unit
    NameMark nameMark = NameMark::none;
    std::vector<wordEntry*> words{}; // the last found first

    bool isCharacter() const { return kind == Kind::character; }
    bool closesClause() const;
};

// The tokens from `start` on, up to and with the one that closes it.
struct Clause {
    int start;
    int closing;
};

struct Lattice {
    const dataBase4s2p& tables;
    ToneChange toneChange;
    std::vector<s2pToken> tokens{}; // the last is the end token
    Records records{};
    std::deque<wordEntry> words{};

    RecordSpan recordsAt(int token, int count) {
        return RecordSpan(records).subspan(tokens[token].firstRecord, count);
    }
};

// Fills an empty lattice with tokens. Digits, letters and units get their readings at once.
void tokenizeText(std::string_view text, Lattice& lattice);

// Enters the words of the tables and of the user at every character.
void lookupWords(const customBase4s2p& userWords, Lattice& lattice);

} // namespace kavel::speech
