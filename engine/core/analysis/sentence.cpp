#include "engine/core/analysis/sentence.h"

#include "engine/core/analysis/conclusion.h"
#include "engine/core/analysis/names.h"
#include "engine/core/analysis/rule_run.h"

namespace kavel::engine {
namespace {

// The readings that take their turn in one round of rules.
enum class Turn { every, needingRule, others };
enum class Cluster { first, second };

// One round of the rules of words.
struct Round {
    int shortest;
    int longest;
    Turn turn;
    Cluster cluster = Cluster::first;

    bool takes(const vocaInfo& word) const { return word.length() >= shortest && word.length() <= longest; }
    bool takes(const ruleInfo& record) const {
        const bool needsRule = record.rules && record.rules->needsRule;
        return turn == Turn::every || needsRule == (turn == Turn::needingRule);
    }
};

class Sentence {
public:
    Sentence(Lattice& lattice, Stretch stretch, const AnalysisSettings& settings)
        : lattice_(lattice), stretch_(stretch), settings_(settings),
          phrases_(lattice, stretch), withBreaks_{std::max(stretch.start - 1, 0),
                                                  std::min(stretch.end + 1, lattice.size())} {}

    void analyse();

private:
    void resetScoresAndValidFlags(int unit);
    void resetScores();
    void generateAllPhrases();
    void tracePhrases() const;

    void runRulesOfLength(RulePass pass, std::initializer_list<Round> rounds);
    void runRulesOfWord(int unit, vocaInfo& word, const Round& round, RulePass pass);
    void runRulesOfPhrases(RulePass pass);
    void runRulesOfPhrase(int unit, phraseInfo& phrase, RulePass pass);
    RuleResult runRule(const ExpandedCluster& cluster, Stretch anchor, std::uint8_t semantic, RulePass pass);

    Lattice& lattice_;
    const Stretch stretch_;
    const AnalysisSettings& settings_;
    PhraseBuilder phrases_;
    const Stretch withBreaks_; // punctuation has rules too, about the words beside it
};

// A reading that needs a rule has its turn before the others, so that those do not lean on it in vain.
void Sentence::analyse() {
    for (int unit = withBreaks_.start; unit < withBreaks_.end; ++unit)
        resetScoresAndValidFlags(unit);
    Conclusion conclusion(lattice_, stretch_, settings_);

    runRulesOfLength(RulePass::score, {{4, 4, Turn::needingRule}});
    runRulesOfLength(RulePass::score, {{4, 4, Turn::others}});
    conclusion.concludeOfLength(4, 4);

    generateAllPhrases();
    resetScores();

    runRulesOfLength(RulePass::score, {{2, 3, Turn::needingRule}});
    runRulesOfLength(RulePass::score, {{1, 1, Turn::every, Cluster::second}, {2, 3, Turn::others}});
    runRulesOfPhrases(RulePass::score);
    phrases_.concludePhrases();
    tracePhrases();
    conclusion.concludeOfLength(2, 3);

    runRulesOfLength(RulePass::score, {{1, 1, Turn::every}});
    conclusion.concludeOfLength(1, 1);
    conclusion.fillDefaults();
    conclusion.settleLosers();
    conclusion.settleWaitingWords();
    markName(lattice_.units(stretch_));
}

void Sentence::resetScoresAndValidFlags(int unit) {
    lattice_.phrases(unit).clear();
    for (vocaInfo& word : lattice_.words(unit)) {
        word.resetScores();
        word.valid = word.wordClass != WordClass::suppressed;
        word.partlyFixed = false;
        for (int i = 0; i < word.length(); ++i) {
            if (const Big5Char fixed = lattice_.unit(unit + i).fixed) {
                word.valid &= fixed == word.word.chars[i];
                word.partlyFixed = true;
            }
        }
        for (ruleInfo& record : word.records)
            record.valid = true;
    }
}

void Sentence::resetScores() {
    for (int unit = stretch_.start; unit < stretch_.end; ++unit) {
        for (vocaInfo& word : lattice_.words(unit))
            word.resetScores();
        for (phraseInfo& phrase : lattice_.phrases(unit))
            phrase.resetScores();
    }
}

void Sentence::generateAllPhrases() {
    for (int changes = -1; changes != phrases_.changes();) {
        changes = phrases_.changes();
        runRulesOfLength(RulePass::generate, {{1, maxWordLength, Turn::every}});
        runRulesOfLength(RulePass::generate, {{1, 1, Turn::every, Cluster::second}});
        runRulesOfPhrases(RulePass::generate);
    }
}

void Sentence::tracePhrases() const {
    for (int unit = stretch_.start; settings_.log && unit < stretch_.end; ++unit) {
        for (const phraseInfo& phrase : lattice_.phrases(unit)) {
            if (phrase.valid && settings_.traced.overlaps({unit, unit + phrase.length()}))
                settings_.log("phrase at " + std::to_string(unit) + ": " + phrase.getMarkLine());
        }
    }
}

// The rounds run side by side, in one walk through the sentence.
void Sentence::runRulesOfLength(RulePass pass, std::initializer_list<Round> rounds) {
    for (int unit = withBreaks_.start; unit < withBreaks_.end; ++unit) {
        for (vocaInfo& word : lattice_.words(unit)) {
            for (const Round& round : rounds) {
                if (word.valid && round.takes(word))
                    runRulesOfWord(unit, word, round, pass);
            }
        }
    }
}

void Sentence::runRulesOfWord(int unit, vocaInfo& word, const Round& round, RulePass pass) {
    RuleLevel level = word.length() == 1 ? RuleLevel::character : RuleLevel::word;
    if (round.cluster == Cluster::second)
        level = RuleLevel::early;

    for (ruleInfo& record : word.records) {
        if (!record.valid || !round.takes(record))
            continue;
        const ExpandedCluster cluster =
            lattice_.base().rules().getApplyRule(record.rules, record.semantic, level, pass);
        if (cluster.empty())
            continue;
        const Stretch anchor{unit, unit + word.length()};
        const RuleResult result = runRule(cluster, anchor, record.semantic, pass);
        if (pass == RulePass::generate)
            continue;

        const bool isLastChance = record.rules && record.rules->needsRule && !word.partlyFixed &&
                                  (round.cluster == Cluster::first || !record.rules->first);
        if (result.veto || (result.score == 0 && isLastChance))
            record.valid = false;
        else
            record.score.add(result);
        if (settings_.log && anchor.overlaps(settings_.traced))
            settings_.log(word.word.text() + " class " + std::to_string(record.semantic) + ": " +
                          (record.valid ? "rules give " + std::to_string(result.score) : "ruled out"));
    }
}

void Sentence::runRulesOfPhrases(RulePass pass) {
    for (int unit = stretch_.start; unit < stretch_.end; ++unit) {
        for (phraseInfo& phrase : lattice_.phrases(unit)) {
            if (phrase.valid && lattice_.isCharacter(unit))
                runRulesOfPhrase(unit, phrase, pass);
        }
    }
}

void Sentence::runRulesOfPhrase(int unit, phraseInfo& phrase, RulePass pass) {
    const auto run = [&](std::uint8_t semantic) {
        return runRule(lattice_.base().rules().expandFromPhrase(phrase.phraseNode, semantic, pass),
                       {unit, unit + phrase.length()}, semantic, pass);
    };
    const auto judge = [&](const RuleResult& result, auto& judged) {
        if (pass == RulePass::generate)
            return;
        if (result.veto)
            judged.valid = false;
        else
            judged.score.add(result);
    };

    if (phrase.records.empty())
        return judge(run(0), phrase);
    // By index, since a rule may give this very phrase another reading.
    for (std::size_t i = 0; i < phrase.records.size(); ++i) {
        if (phrase.records[i].valid) {
            const RuleResult result = run(phrase.records[i].semantic);
            judge(result, phrase.records[i]);
        }
    }
}

RuleResult Sentence::runRule(const ExpandedCluster& cluster, Stretch anchor, std::uint8_t semantic,
                             RulePass pass) {
    if (settings_.shareCpuTime)
        settings_.shareCpuTime();
    PhraseBuilder* const builder = pass == RulePass::generate ? &phrases_ : nullptr;
    return runCluster(cluster, {lattice_, stretch_, settings_.environments, builder, anchor, semantic});
}

} // namespace

void singleSentenceProc(Lattice& lattice, Stretch sentence, const AnalysisSettings& settings) {
    Sentence(lattice, sentence, settings).analyse();
}

} // namespace kavel::engine
