// The rules score the words, the words compete, and the winners are nailed.
#include "speech/analysis/clause.h"

#include "speech/analysis/context_rules.h"
#include "speech/analysis/tones.h"
#include "support/analysis/overlap.h"

#include <algorithm>

namespace kavel::speech {
namespace {

constexpr std::size_t maxCompetingWords = 16;

struct LengthRange {
    int shortest;
    int longest;

    bool admits(const wordEntry& word) const {
        return word.alive && word.length >= shortest && word.length <= longest;
    }
};

// Which senses a run of the rules is for.
using SenseFilter = bool (*)(const wordEntry&, const senseRecord&);

bool requiredSenses(const wordEntry&, const senseRecord& sense) {
    return sense.isRequired;
}
bool optionalAndEarlySenses(const wordEntry& word, const senseRecord& sense) {
    return word.length == 1 ? sense.runsEarly : !sense.isRequired;
}
bool lateSenses(const wordEntry&, const senseRecord& sense) {
    return !sense.runsEarly;
}

int valueOf(const senseRecord& sense) {
    return sense.active ? senseValue(sense.score, sense.matched) : -1;
}

// Null for a word that has no senses.
const senseRecord* bestSense(const wordEntry& word) {
    return word.senses.empty() ? nullptr : &*std::ranges::max_element(word.senses, {}, valueOf);
}

competingVoc standingOf(const wordEntry& word) {
    const senseRecord* sense = bestSense(word);
    const int merit = meritOf(sense ? valueOf(*sense) : 0, word.bonus);
    return {word.start, word.length, word.leftWeight + merit,
            word.rightWeight + (word.length > 1 ? merit : 0)};
}

class ClauseAnalysis {
public:
    ClauseAnalysis(Clause clause, Lattice& lattice) : clause_(clause), lattice_(lattice) {}

    void run() {
        runWordRules({4, 4}, requiredSenses);
        runWordRules({4, 4}, optionalAndEarlySenses);
        concludeWords({4, 4});
        runWordRules({2, 3}, requiredSenses);
        runWordRules({1, 3}, optionalAndEarlySenses);
        concludeWords({2, 3});
        runWordRules({1, 1}, lateSenses);
        concludeWords({1, 1});
        silenceTheRest();
    }

private:
    // The mark that closed the clause before may have rules about this one.
    void runWordRules(LengthRange lengths, SenseFilter isDue) {
        for (int token = std::max(clause_.start - 1, 0); token <= clause_.closing; ++token) {
            const std::vector<wordEntry*>& chain = lattice_.tokens[token].words;
            for (std::size_t i = 0; i < chain.size(); ++i) { // a rule may add to the chain
                wordEntry& word = *chain[i];
                for (senseRecord& sense : word.senses) {
                    if (lengths.admits(word) && sense.active && sense.hasRules && isDue(word, sense))
                        judge(word, sense);
                }
            }
        }
    }

    void judge(const wordEntry& word, senseRecord& sense) {
        const RuleResult result = evaluateRules(sense.rules, word, clause_, lattice_);
        sense.score = result.hardFailure ? 0 : static_cast<std::uint8_t>(sense.score + result.score);
        sense.matched |= result.matchedLeft;
        sense.active = !sense.isRequired || result.score != 0;
    }

    void concludeWords(LengthRange lengths) {
        std::vector<competingVoc> standings;
        for (int cursor = clause_.start; collectCompetingWords(cursor, lengths);) {
            standings.clear();
            for (const wordEntry* word : competing_)
                standings.push_back(standingOf(*word));
            const wordEntry& winner = *competing_[pickOverlapWinner(standings)];
            nailWord(winner);
            cursor = winner.start + winner.length;
        }
    }

    // The first word from the token on, and those that overlap it or each other. False when there is none.
    bool collectCompetingWords(int token, LengthRange lengths) {
        competing_.clear();
        for (int reached = 0; token <= clause_.closing && (competing_.empty() || token < reached); ++token) {
            for (wordEntry* word : lattice_.tokens[token].words) {
                if (!lengths.admits(*word) || competing_.size() == maxCompetingWords)
                    continue;
                word->alive = word->senses.empty() || word->hasActiveSense();
                if (word->alive) {
                    competing_.push_back(word);
                    reached = std::max(reached, token + word->length);
                }
            }
        }
        return !competing_.empty();
    }

    void nailWord(const wordEntry& word) {
        lattice_.tokens[word.start].covered = word.length;
        const int first = std::max(clause_.start, word.start - (maxWordLength - 1));
        for (int token = first; token < word.start + word.length; ++token) {
            for (wordEntry* other : lattice_.tokens[token].words) {
                if (other != &word && token + other->length > word.start)
                    other->alive = false;
            }
        }

        const RecordSpan records = lattice_.recordsAt(word.start, word.length);
        for (int i = 0; i < word.length; ++i)
            records[i].code = word.codes[i];
        setWordFlags(records, lattice_.toneChange);
        if (const senseRecord* sense = bestSense(word))
            applySense(*sense, records, lattice_.tokens[word.start]);
    }

    void applySense(const senseRecord& sense, RecordSpan records, s2pToken& token) const {
        records[0].semanticClass = sense.semanticClass;
        for (const ProsodyEntry& entry : sense.prosody) {
            if (entry.syllable < records.size() && entry.word < records[0].prosody.words.size())
                records[entry.syllable].prosody.words[entry.word] = entry.value;
        }
        if (records.size() == 1 && lattice_.tables.liesUnder(sense.semanticClass, SpecialClass::surname))
            token.nameMark = s2pToken::NameMark::surname;
        else if (records.size() == 1 &&
                 lattice_.tables.liesUnder(sense.semanticClass, SpecialClass::givenName))
            token.nameMark = s2pToken::NameMark::givenName;
    }

    void silenceTheRest() {
        for (int index = clause_.start; index <= clause_.closing; ++index) {
            s2pToken& token = lattice_.tokens[index];
            if (!token.isCharacter() || lattice_.records[token.firstRecord].code)
                continue;
            phoneticRecord& record = lattice_.records[token.firstRecord];
            record = {.character = record.character, .offset = record.offset};
            record.prosody.setPause(0);
            token.covered = 1;
        }
    }

    Clause clause_;
    Lattice& lattice_;
    std::vector<const wordEntry*> competing_;
};

} // namespace

void analyseClause(Clause clause, Lattice& lattice) {
    ClauseAnalysis(clause, lattice).run();
}

} // namespace kavel::speech
