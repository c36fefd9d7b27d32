// Cutting a text into tokens, and spelling out those that no dictionary has.
#include "speech/analysis/character_set.h"
#include "speech/analysis/lattice.h"
#include "speech/analysis/numerals.h"
#include "speech/analysis/tones.h"
#include "speech/analysis/units.h"

#include <algorithm>

namespace kavel::speech {
namespace {

class Tokenizer {
public:
    Tokenizer(std::string_view text, Lattice& lattice) : text_(text), lattice_(lattice) {}

    void run() {
        while (position_ < text_.size()) {
            if (charLength(text_, position_) == 2) {
                takeCharacter();
            } else if (isDigit(text_[position_])) {
                spellDigits();
            } else if (isLetter(text_[position_])) {
                spellLetters();
            } else {
                addToken(s2pToken::Kind::silent);
                ++position_;
            }
        }
        addToken(s2pToken::Kind::end);
    }

private:
    char peek(std::size_t ahead = 0) const {
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
    }
    static bool isInDigitRun(char byte) { return isDigit(byte) || byte == '.' || byte == ','; }

    s2pToken& addToken(s2pToken::Kind kind) {
        return lattice_.tokens.emplace_back(s2pToken{kind, static_cast<int>(lattice_.records.size())});
    }
    void addSpelledToken(SpecialClass role) {
        addToken(s2pToken::Kind::spelled).semanticClass = lattice_.tables.classOf(role);
    }

    // To the last token.
    void addRecord(Pcode14 code) {
        s2pToken& token = lattice_.tokens.back();
        ++token.covered;
        lattice_.records.push_back({.code = code,
                                    .semanticClass = token.semanticClass,
                                    .character = token.character,
                                    .offset = position_});
    }
    RecordSpan lastRecords(std::size_t count) { return RecordSpan(lattice_.records).last(count); }

    void takeCharacter() {
        const Big5Char character = Big5Char::at(text_, position_);
        const auto unit = std::ranges::find(unitReadings, character, &UnitReading::character);
        if (unit != std::end(unitReadings)) {
            readUnitChar(*unit);
        } else if (!isUserDefined(character)) {
            addToken(s2pToken::Kind::character).character = character;
            addRecord({});
        }
        position_ += 2;
    }

    void readUnitChar(const UnitReading& unit) {
        addSpelledToken(SpecialClass::unit);
        for (const Pcode14 code : parseSyllables(unit.syllables))
            addRecord(code);
        setWordFlags(lastRecords(lattice_.tokens.back().covered), lattice_.toneChange);
    }

    // Commas part the run into groups.
    void spellDigits() {
        addSpelledToken(SpecialClass::digits);
        std::string group;
        for (; isInDigitRun(peek()); ++position_) {
            const bool isLast = !isInDigitRun(peek(1));
            if (isDigit(peek()) || (peek() == '.' && !isLast)) {
                const Big5Char numeral = isDigit(peek()) ? numeralOf(peek()) : "．"_b5;
                group += numeral.text();
                addRecord(lattice_.tables.readings.readingOf(numeral));
            }
            if (isLast || peek() == ',') {
                readNumeralRun(group, lastRecords(group.size() / 2), lattice_.toneChange);
                group.clear();
            }
        }
    }

    // Blanks part the run into words.
    void spellLetters() {
        addSpelledToken(SpecialClass::letters);
        for (std::size_t length = 0; isLetter(peek()) || peek() == ' '; ++position_) {
            if (isLetter(peek())) {
                addRecord(lattice_.tables.readings.readingOf(fullWidthLetter(peek())));
                ++length;
            }
            if (!isLetter(peek(1))) {
                setWordFlags(lastRecords(length), lattice_.toneChange);
                length = 0;
            }
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    Lattice& lattice_;
};

} // namespace

void tokenizeText(std::string_view text, Lattice& lattice) {
    Tokenizer(text, lattice).run();
}

} // namespace kavel::speech
