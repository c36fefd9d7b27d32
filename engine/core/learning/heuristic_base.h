// The engine's memory of the user's choices. Votes for and against a word add up; one that has a
// positive vote is offered as a candidate, and one that reaches four either way changes the user's base,
// as far as the engine's LessonRules let votes suppress a word of its tables.
#pragma once

#include "engine/core/learning/learn_file.h"
#include "engine/core/user/custom_base.h"

namespace kavel::engine {

enum class Promotion { none, wordAdded, suppressionLifted, userWordDeleted, mainWordSuppressed };

enum class Evidence {
    chosen,   // the user's corrections
    accepted, // what the user leaves as it is: it weighs the words on the list, and adds none
};

class heuristicBase {
public:
    explicit heuristicBase(customBase& user) : user_(user) {}

    // Reads the file of the user's base, which has just been loaded; false when there is none to read.
    // Votes that are not saved yet are kept, unless another program has written the file meanwhile.
    bool loadHeuristic();
    // Writes nothing when nothing has changed, and first the user's words that the votes changed: the file
    // is written only once they are. After a failure the votes, the changes and the last file are still
    // there, for the next save.
    [[nodiscard]] bool saveHeuristic();
    // Appends the list to a text file.
    [[nodiscard]] bool dump(const std::string& path) const;

    // The votes of one decision. Of the words that reach the limit the longest is promoted.
    Promotion learn(std::vector<learnRecord> batch, Evidence evidence = Evidence::chosen);
    // What the user accepted for or against a learned word; answers by how much its votes changed.
    int accept(const learnRecord& lesson);

    // Appends the words with a positive vote that the run of units can stand for. A word weighs what
    // the words already in `out` give it, and more by its votes.
    void getHeurVocs(std::span<const Alternatives> units, Candidates& out) const;
    bool existHeurVoc(const SpelledWord& word) const;
    // Also while it waits for its second vote.
    bool isListed(const SpelledWord& word) const;
    // The words with a positive vote, the oldest first.
    std::vector<learnRecord> offered() const;
    // The words that wait at no votes for their second pick.
    std::vector<SpelledWord> waiting() const;
    // Takes a waiting word off the list, as the user sent out its homophone over its units: the next
    // pick of it is a first vote again. False when it does not wait on the list.
    bool doubt(const SpelledWord& word);

private:
    // The heaviest word of the tables inside a learned word that they lack, and the heaviest of the
    // tables' words over the same units as that word, where `units` are those of the learned word.
    struct HeldWord {
        Weights weights;
        Weights rival; // each weight of the heaviest word of the tables or the user's over the same units
        bool addsNoContext = false; // each character beside it goes beside anything
    };
    std::optional<HeldWord> heldWord(const SpelledWord& word, std::span<const Alternatives> units) const;
    bool goesBesideAnything(UnitCode code, Big5Char character) const;
    struct Entry : learnRecord {
        // The tables lack one of its readings. It is only kept for the file, its codes as they are there.
        bool foreign = false;

        bool isLive() const { return !dead && !foreign; }
        bool isWaiting() const { return isLive() && vote == 0 && weak; }
    };

    struct Tally {
        std::vector<learnRecord> kept;       // what goes to the end of the list
        std::optional<learnRecord> promoted; // with its combined vote
    };

    Tally tally(std::vector<learnRecord> batch, Evidence evidence);
    bool canChangeAnything(const learnRecord& record) const;
    bool maySuppress(const SpelledWord& word) const;
    bool isOnlyWeighed(const SpelledWord& word) const;
    void demandExtraLearn(std::size_t added);
    void compact();
    Promotion promotionFor(const learnRecord& record) const;
    bool carryOut(Promotion promotion, const SpelledWord& word);
    void killRivals(const SpelledWord& word);
    Entry fromStored(const learnRecord& stored) const;
    learnRecord toStored(const Entry& entry) const;

    customBase& user_;
    std::vector<Entry> entries_; // the oldest first
    bool changed_ = false;

    // The file, as we last read or wrote it.
    std::string path_;
    std::optional<Bytes> image_;
};

} // namespace kavel::engine
