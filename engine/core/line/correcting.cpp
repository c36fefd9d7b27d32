// The user's corrections of a line. Each votes against the conversion as it stands, and has the next
// analysis vote for the one that comes of it.
#include "engine/core/line/editable_translator.h"

#include <algorithm>
#include <ranges>

namespace kavel::engine {
namespace {

int characterCount(std::string_view word) {
    return static_cast<int>(word.size() / 2);
}

} // namespace

void editableTranslator::stabilize(std::string_view word) {
    if (!focusCharacter() || characterCount(word) == 0)
        return;
    keepRestOfBrokenWords(characterCount(word));
    fixAndLearn(word);
}

void editableTranslator::fixAndLearn(std::string_view word) {
    const int focus = *focusPos();
    const int length = std::min(characterCount(word), unitCount() - focus);
    // Choosing what is shown replaces nothing, and takes back no vote.
    if (!isShown(focus, word))
        analysis_.learnInclude(focus, length, translator::rejectVote);
    stabilizeNoLearn(word);
    analysis_.requestLearnInclude(focus, length, translator::confirmVote);
}

// A word of which the choice takes only a part leaves the rest without the word that chose its
// characters; they stay as they were shown, as the user saw and left them.
void editableTranslator::keepRestOfBrokenWords(int length) {
    if (analysis_.isDirty())
        return;
    std::vector<bool> chosen(unitCount());
    for (int unit = *focusPos(); hasUnit(unit) && length > 0; ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter())
            break;
        chosen[unit] = true;
        --length;
    }
    for (int start = 0; start < unitCount();) {
        const int end =
            at(start).isCharacter() ? std::min(start + std::max(at(start).span, 1), unitCount()) : start + 1;
        const auto word = std::views::iota(start, end);
        const bool isBroken = std::ranges::any_of(word, [&](int unit) { return chosen[unit]; }) &&
                              !std::ranges::all_of(word, [&](int unit) { return chosen[unit]; });
        for (const int unit : word) {
            if (isBroken && !chosen[unit] && at(unit).isCharacter() && !at(unit).fixed &&
                isDoubleByte(at(unit).character)) {
                analysis_.unit(unit).fixed = at(unit).character;
                analysis_.markUpdate(unit);
            }
        }
        start = end;
    }
}

bool editableTranslator::isShown(int unit, std::string_view word) const {
    for (; !word.empty() && hasUnit(unit); ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter() || at(unit).character != Big5Char::at(word))
            return false;
        word.remove_prefix(2);
    }
    return word.empty();
}

void editableTranslator::stabilizeNoLearn(std::string_view word) {
    for (int unit = focusPos().value_or(0); hasUnit(unit); ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter() || !isDoubleByte(Big5Char::at(word)))
            return;
        analysis_.unit(unit).fixed = Big5Char::at(word);
        analysis_.markUpdate(unit);
        word.remove_prefix(2);
    }
}

void editableTranslator::stabilizeEx(std::string_view word) {
    if (!focusCharacter() || characterCount(word) == 0)
        return;
    keepRestOfBrokenWords(characterCount(word));
    cursor_ = {*focusPos()};
    // What the choice teaches is learned with its neighbours, before the breaks set it apart.
    const Cursor wordStart = cursor_;
    fixAndLearn(word);
    analysis_.translate();
    cursor_ = wordStart;
    setBreakHere(true, false);
    const Cursor start = cursor_;
    stepRight();
    for (int i = 1; i < characterCount(word) && isKindAt(cursor_.unit, UnitKind::character); ++i) {
        setBreakHere(false, false);
        stepRight();
    }
    setBreakHere(true, false);
    cursor_ = start;
    stabilizeNoLearn(word);
}

void editableTranslator::stableModify(UnitCode code, Big5Char character) {
    const analysisUnit* focus = focusCharacter();
    if (!focus)
        return;
    if (std::ranges::count(focus->codes, code) > 0) {
        stabilize(character.text());
    } else {
        analysis_.setCodes(*focusPos(), {code});
        stabilizeNoLearn(character.text());
    }
}

void editableTranslator::toggleDisconnect() {
    setBreakHere(!isKindAt(cursor_.unit - 1, UnitKind::wordBreak));
}

void editableTranslator::setBreakHere(bool wanted, bool learns) {
    const int here = cursor_.unit;
    if (here == 0 || cursor_.offset > 0 || wanted == at(here - 1).isWordBreak())
        return;
    if (wanted) {
        if (learns)
            analysis_.learnInclude(here, 0, translator::rejectVote);
        insertUnitHere({.kind = UnitKind::wordBreak});
        settleCursor();
        if (learns)
            analysis_.requestLearnDisconnect(here, translator::confirmVote);
    } else {
        if (learns)
            analysis_.learnDisconnect(here - 1, translator::rejectVote);
        deleteAu(here - 1);
        if (learns)
            analysis_.requestLearnInclude(cursor_.unit, 0, translator::confirmVote);
    }
}

} // namespace kavel::engine
