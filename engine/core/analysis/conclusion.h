// Choosing among the words that are left in a sentence, and writing the winners into their units.
#pragma once

#include "engine/core/analysis/sentence.h"
#include "support/analysis/overlap.h"

#include <optional>
#include <utility>
#include <vector>

namespace kavel::engine {

class Conclusion {
public:
    // Takes the results of the last analysis off the sentence's units.
    Conclusion(Lattice& lattice, Stretch sentence, const AnalysisSettings& settings);

    // Nails words of these lengths from left to right. What they overlap is out for the later calls.
    void concludeOfLength(int shortest, int longest);
    // A unit that no word has taken shows its fixed character, or the default one.
    void fillDefaults();
    // Once every unit shows its character: what the learned words that lost are to give.
    void settleLosers();
    // Then: the words that wait for their second pick and whose homophone the line shows over their
    // units, for the line to take their first vote back once it sends that homophone out.
    void settleWaitingWords();

private:
    // A word that stands in the closure from a unit after its first: it writes only what follows that.
    struct Placed {
        vocaInfo* word = nullptr;
        int skipped = 0; // of its units, which a word that agrees with it has taken already
        int cut = 0;     // of its last units, which a learned word that agrees with it has taken
    };

    void getVocClosure(int from, int shortest, int longest);
    void addToClosure(int start, Placed placed);
    std::optional<std::size_t> pickOnEvidence(bool mayPostpone);
    void trace(std::optional<std::size_t> winner) const;
    void nailVoc(int start, Placed placed);
    void ruleOutRivals(int start, Placed placed);
    void standTo(vocaInfo& node, std::int8_t standing);
    bool disagreesWithFixed(int start, const vocaInfo& word) const;
    bool goesOnFrom(int unit, const vocaInfo& rival, int start, Placed placed) const;
    bool endsIn(int unit, const vocaInfo& rival, int start, Placed placed) const;
    bool crossedByShorter(int start, Placed placed) const;
    bool heldWithOthers(std::size_t winner, std::size_t other) const;
    std::string marksOf(int length, const ruleInfo* reading) const;

    Lattice& lattice_;
    Stretch sentence_;
    const AnalysisSettings& settings_;

    // The words that compete at present, and the node of each.
    std::vector<competingVoc> closure_;
    std::vector<Placed> closureNodes_;
    // Learned words that agree with the last word nailed and reach past it, with the units they start at.
    struct Rest {
        int from = 0; // where the word nailed ends
        int start = 0;
        vocaInfo* word = nullptr;
    };
    std::vector<Rest> rests_;
    // All that went on so in this pass: what wins later where it starts writes only its rest.
    std::vector<Rest> goesOn_;
    // Words that a learned word nailed after their start agrees with: they may yet write what lies
    // before it, in this pass or a later one.
    struct Head {
        int start = 0;
        vocaInfo* word = nullptr;
        int cut = 0;
    };
    std::vector<Head> heads_;
    // The words that would win one after another over the units of the learned word picked last, were
    // it not there.
    std::vector<std::pair<int, const vocaInfo*>> shown_;
    // A learned run of four that waits for the shorter words, where it starts, and the words of four that
    // it beat: those are shown where it is set aside, as they would have been without it.
    struct Waiting {
        int start = 0;
        vocaInfo* run = nullptr;
        std::vector<std::pair<int, vocaInfo*>> beaten;
    };
    std::vector<Waiting> postponed_;
    // The runs, and the words of four that they beat, that the pass at work weighs first where it meets them.
    std::vector<const vocaInfo*> waiting_;
    std::vector<const vocaInfo*> waitingRuns_;
    // The learned words set aside for what they cut into, in this sentence.
    std::vector<const vocaInfo*> setAside_;
    // The learned words that lost to a winner that they do not lie within, by where each starts.
    std::vector<std::pair<int, vocaInfo*>> ruledOut_;
};

// Shows the user's own choice, under the code that it belongs to.
void showFixedCharacter(analysisUnit& unit, const ph2b5Center& codes);

} // namespace kavel::engine
