// The analysis of one input line. The editor changes the units through it; translate() then turns
// the changed sentences into words.
#pragma once

#include "engine/core/analysis/unit.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace kavel::engine {

class superBase;

// A word, a name, a character of a Big5 run, a whole run of keys, or a word break.
struct ResultPiece {
    int length = 0; // in characters
    std::uint8_t semantic = 0;
    UnitCode code = 0; // the chosen code of a word's first unit
};

struct BatchResult {
    std::string text;
    std::vector<ResultPiece> pieces;
};

class translator {
public:
    // What a correction is worth: the conversion it replaces loses, the one it brings about gains.
    static constexpr int rejectVote = -2;
    static constexpr int confirmVote = 2;

    // `flags` are lineFlags. `shareCpuTime` is called before every run of rules, and must leave the line
    // alone. The base outlives the translator.
    translator(superBase& base, std::uint16_t flags, std::function<void()> shareCpuTime = {});
    ~translator();

    std::uint16_t flags() const;
    void setFlags(std::uint16_t flags);

    // Every unit index below must lie inside the line unless its comment says otherwise.
    std::span<const analysisUnit> units() const;
    int unitCount() const { return static_cast<int>(units().size()); }
    // For a run's text, the strokes and the fixed character; the last needs a markUpdate().
    analysisUnit& unit(int index);

    // These keep the words of the neighbours, the changed range and the pending learning in step.
    void reset();
    // `index` may be the unit count. A character unit shows its first candidate at once.
    void insertUnit(int index, analysisUnit unit);
    void eraseUnits(int first, int count);
    // For text that has been sent out: what remains is not analysed again for that.
    void dropFromHead(int count);
    // Before the first `count` units are sent out: what the user accepts there unpicked counts against
    // the learned words that wait for their second pick over the same units.
    void sendOut(int count);
    // Gives a character unit other codes.
    void setCodes(int index, std::vector<UnitCode> codes);
    // Looks up again the words that start at the unit, after the vocabulary has changed.
    void regetLink(int index);

    // The next translate() analyses the sentence of this unit. Any index will do.
    void markUpdate(int index);
    bool isDirty() const;
    // The units before this one are as the last translate() left them; the unit count when all are.
    int firstDirtyUnit() const;
    // False when nothing has changed since the last call.
    bool translate();

    // Votes for the present conversion of the words around the `length` units from `index`; with
    // length 0, of those that reach across the place before `index`, which may be the unit count.
    void learnInclude(int index, int length, int vote);
    // Votes for the two words beside the word break at `index`.
    void learnDisconnect(int index, int vote);
    // The same at the end of the next translate(). Only the last request is kept.
    void requestLearnInclude(int index, int length, int vote);
    void requestLearnDisconnect(int index, int vote);

    // The environments that the line's rules run in. Choosing a fifth fails, as does removing one
    // that is not chosen.
    bool setUserEnv(std::uint8_t environment);
    bool removeUserEnv(std::uint8_t environment);
    bool checkUserEnv(std::uint8_t environment) const;

    // The words of the vocabularies that start at the unit and have `length` units, or with 0 any
    // length above one: longest first, each once, the learned ones left out.
    Candidates getLinkedVocs(int index, int length = 0) const;
    // Every word that starts at the unit, of any length and source.
    Candidates getAllVocLink(int index) const;

    // Translates, and cuts the whole line into pieces. With `splitNames` a name stays its words.
    BatchResult getResult(bool splitNames);
    // Analyses the unit's sentence again, and tells line by line how its word was chosen.
    void traceTranslation(int index, const std::function<void(std::string_view)>& log);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kavel::engine
