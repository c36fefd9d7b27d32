// The user's corrections of a line. Each votes against the conversion as it stands, and has the next
// analysis vote for the one that comes of it.
#include "engine/core/line/editable_translator.h"

#include <algorithm>
#include <optional>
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
    keepWhatTheChoiceLeaves(characterCount(word));
    const TakenBreaks taken = takeOutBreaksOfWaitingPick(characterCount(word));
    fixAndLearn(word);
    putBackBreaks(taken, characterCount(word));
}

// A pick from the list made while the line did not learn set its word apart with breaks, which teach
// nothing of their own. When the pick is made again and counts, it is learned with its neighbours, as it
// would have been the first time: so those breaks come out until it is learned. The cursor stays at the
// word's first character.
editableTranslator::TakenBreaks editableTranslator::takeOutBreaksOfWaitingPick(int length) {
    const int focus = *focusPos();
    const std::vector<int> units = chosenUnits(focus, length);
    const bool waits = std::ranges::any_of(units, [&](int unit) { return at(unit).unweighed; });
    if (!(analysis_.flags() & lineFlags::learning) || !waits || units.empty())
        return {};
    const auto isBreakOfPick = [&](int unit) {
        return isKindAt(unit, UnitKind::wordBreak) && at(unit).setApart;
    };
    const TakenBreaks taken{isBreakOfPick(focus - 1), isBreakOfPick(units.back() + 1)};
    if (taken.after)
        analysis_.eraseUnits(units.back() + 1, 1);
    if (taken.before)
        analysis_.eraseUnits(focus - 1, 1);
    cursor_ = {taken.before ? focus - 1 : focus};
    return taken;
}

void editableTranslator::putBackBreaks(TakenBreaks taken, int length) {
    if (!taken.before && !taken.after)
        return;
    // What the pick teaches is learned before the breaks go back.
    analysis_.translate();
    cursor_ = {*focusPos()};
    if (taken.before)
        setBreakHere(true, false);
    const Cursor start = cursor_;
    for (int i = 0; i < length && isKindAt(cursor_.unit, UnitKind::character); ++i)
        stepRight();
    if (taken.after)
        setBreakHere(true, false);
    cursor_ = start;
}

void editableTranslator::fixAndLearn(std::string_view word) {
    const int focus = *focusPos();
    const int length = std::min(characterCount(word), unitCount() - focus);
    const std::vector<int> units = chosenUnits(focus, length);
    const bool isShownAlready = isShown(focus, word);
    // A choice that the line cannot count now, as it does not learn, counts when it is made again.
    if (!(analysis_.flags() & lineFlags::learning)) {
        fix(word, !isShownAlready);
        for (const int unit : units)
            analysis_.unit(unit).unweighed = true;
        return;
    }
    // Choosing what is shown replaces nothing, and only fixes it: the line wrote it there already, and a
    // vote would set it against its homophones everywhere else. So it is also where an earlier choice
    // fixed it as it stood, or the user put it there.
    const bool waitsForItsVote = std::ranges::any_of(units, [&](int unit) { return at(unit).unweighed; });
    if (isShownAlready && !waitsForItsVote) {
        fix(word, false);
        return;
    }
    if (!isShownAlready)
        analysis_.learnInclude(focus, length, translator::rejectVote);
    fix(word, true);
    for (const int unit : units)
        analysis_.unit(unit).unweighed = false;
    analysis_.requestLearnInclude(focus, length, translator::confirmVote);
}

// The character units of a word of that many characters from the unit on.
std::vector<int> editableTranslator::chosenUnits(int unit, int length) const {
    std::vector<int> units;
    for (; hasUnit(unit) && length > 0; ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter())
            break;
        units.push_back(unit);
        --length;
    }
    return units;
}

// A choice changes what it chooses, and the words that it sets against one another, but no word that
// the user has read and left. So it fixes, as they are shown:
// - what stands before it, which the user has read on the way;
// - the rest of a word of which it takes only a part, which has lost the word that chose it;
// - the word after such a rest, so that the rest does not pull it into a word of another sound.
void editableTranslator::keepWhatTheChoiceLeaves(int length) {
    // The words as they stand, also where the client has not yet asked for them after the last key.
    analysis_.translate();
    std::vector<bool> chosen(unitCount());
    std::optional<int> first;
    for (int unit = *focusPos(); hasUnit(unit) && length > 0; ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter())
            break;
        first = first.value_or(unit);
        chosen[unit] = true;
        --length;
    }
    if (!first)
        return;
    const auto keep = [&](int unit) {
        if (at(unit).isCharacter() && !at(unit).fixed && isDoubleByte(at(unit).character)) {
            analysis_.unit(unit).fixed = at(unit).character;
            analysis_.markUpdate(unit);
        }
    };
    const auto isChosen = [&](int unit) { return chosen[unit]; };
    bool keepsNext = false;
    for (int start = 0; start < unitCount();) {
        const int end =
            at(start).isCharacter() ? std::min(start + std::max(at(start).span, 1), unitCount()) : start + 1;
        const auto word = std::views::iota(start, end);
        const bool isBroken = std::ranges::any_of(word, isChosen) && !std::ranges::all_of(word, isChosen);
        const bool keepsWord = end <= *first || keepsNext;
        keepsNext = isBroken && !chosen[end - 1] && at(end - 1).isCharacter();
        for (const int unit : word) {
            if (!chosen[unit] && (isBroken || keepsWord))
                keep(unit);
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

// What the user puts in by itself, such as a character typed by its code, is not what the conversion
// offered there, though the line may have shown that already.
void editableTranslator::stabilizeNoLearn(std::string_view word) {
    fix(word, true);
}

// What the user puts in place of what the line showed is no longer what the user accepts as it was shown.
void editableTranslator::fix(std::string_view word, bool picked) {
    for (int unit = focusPos().value_or(0); hasUnit(unit); ++unit) {
        if (at(unit).isWordBreak())
            continue;
        if (!at(unit).isCharacter() || !isDoubleByte(Big5Char::at(word)))
            return;
        analysisUnit& fixed = analysis_.unit(unit);
        fixed.picked = fixed.picked || picked || fixed.character != Big5Char::at(word);
        fixed.fixed = Big5Char::at(word);
        analysis_.markUpdate(unit);
        word.remove_prefix(2);
    }
}

void editableTranslator::stabilizeEx(std::string_view word) {
    if (!focusCharacter() || characterCount(word) == 0)
        return;
    keepWhatTheChoiceLeaves(characterCount(word));
    takeOutBreaksOfWaitingPick(characterCount(word));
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
    fix(word, false);
}

void editableTranslator::stableModify(UnitCode code, Big5Char character) {
    const analysisUnit* focus = focusCharacter();
    if (!focus)
        return;
    if (std::ranges::count(focus->codes, code) > 0) {
        stabilize(character.text());
    } else {
        keepWhatTheChoiceLeaves(1);
        analysis_.setCodes(*focusPos(), {code});
        fix(character.text(), true);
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
        insertUnitHere({.kind = UnitKind::wordBreak, .setApart = !learns});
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
