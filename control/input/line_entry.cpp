// How characters get into the input line: by their keys, by a choice from a list, or as a phrase.
#include "control/input/input_line.h"

#include "control/input/voice.h"
#include "control/tables/code_table.h"

#include <algorithm>
#include <charconv>

namespace kavel {
namespace {

constexpr std::size_t maxAlternatives = 8; // of one position of the line

std::vector<Big5Char> charactersOf(std::span<const Candidate> candidates) {
    std::vector<Big5Char> characters;
    for (const Candidate& candidate : candidates)
        characters.push_back(candidate.character);
    return characters;
}

std::optional<Big5Char> parseBig5Code(std::string_view digits) {
    constexpr std::size_t digitCount = 4;
    constexpr Big5Char lastSymbol = Big5Char::fromNumber(0xA3BF);
    std::uint16_t number = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != digitCount || std::from_chars(digits.data(), end, number, 16).ptr != end)
        return std::nullopt;
    const Big5Char character = Big5Char::fromNumber(number);
    const bool unassigned = character == "　"_b5 || (character.isSymbol() && character > lastSymbol);
    if (!isLeadByte(static_cast<char>(character.lead)) || character.lead == 0xFF ||
        !character.hasValidTrail() || unassigned)
        return std::nullopt;
    return character;
}

bool hasNewlineEscape(std::string_view text) {
    const std::vector<std::string_view> characters = splitChars(text);
    return std::ranges::adjacent_find(characters, [](auto a, auto b) { return a == "\\" && b == "n"; }) !=
           characters.end();
}

} // namespace

bool kavelIME::lookupKeys(std::string_view keys) {
    return !findInTables(mapKeys(keys), Finished::no).empty();
}

std::string kavelIME::focusKeys() const {
    return mapKeys(engine_.getCurrStrokes());
}

// The main table's matches come first.
std::vector<Candidate> kavelIME::findInTables(std::string_view tableKeys, Finished finished) {
    std::vector<Candidate> found;
    for (tblBase* table : {&mainTable_, extTable_}) {
        if (!table)
            continue;
        table->clear();
        if (!tableKeys.empty())
            table->lookup(tableKeys, finished == Finished::yes ? Match::exact : Match::exactOrPrefix);
        for (int i = 0; i < table->count(); ++i)
            found.push_back({table->item(i)->keys, table->itemCode(i)});
    }
    return found;
}

Conversion kavelIME::commitKeys() {
    if (host_.isExpert() && hasWildcard(keys_)) {
        if (host_.openSymbolPicker())
            return Conversion::choosing;
        resetAndRedraw();
        return Conversion::done;
    }
    std::vector<Candidate> found = findInTables(mapKeys(keys_), Finished::yes);
    if (found.empty()) {
        if (const std::optional<std::string> meant = lookupFallback(keys_)) {
            keys_ = *meant;
            found = findInTables(mapKeys(keys_), Finished::yes);
        }
    }
    if (!found.empty() && !host_.isExpert())
        return Conversion::choosing;
    found.resize(std::min(found.size(), maxAlternatives));
    if (found.empty() || !putBig5Code(found)) {
        host_.showMessage(noSuchCharText);
        return Conversion::noMatch;
    }
    engine_.updateKavelBuffer();
    if (const Big5Char entered = charBeforeCursor(); entered.isSymbol())
        fixLastChar(entered, Learn::no);
    afterInput(soundOf(found.front()));
    return Conversion::done;
}

bool kavelIME::putBig5Code(std::span<const Candidate> found) {
    return engine_.insertBcode(charactersOf(found), toLowerAscii(found.front().keys));
}

void kavelIME::fixLastChar(Big5Char character, Learn learn) {
    engine_.moveKavelCursor(-1);
    engine_.stabilizeKavelVoc(character.text(), learn);
    engine_.moveKavelCursor(1);
    engine_.updateKavelBuffer();
}

// With its reading, an ideograph can be part of a word and has homophones and near sounds to choose
// from. Fixed, it stays the character that was put there.
void kavelIME::insertWithReading(Big5Char character) {
    const std::vector<Pcode14> readings = engine_.big5ToIcodes(character);
    if (!readings.empty() && readings.front().isSyllable() && engine_.insertCode(readings.front(), {}))
        fixLastChar(character, Learn::no);
    else
        engine_.insertBig5(character);
}

void kavelIME::afterInput(Pcode14 sound) {
    if (host_.isExpert())
        lastCode_ = charBeforeCursor();
    if (sound)
        voice_.speakSyllables(sound);
    else
        voice_.speakBig5Char(lastCode_);
    lastSound_ = sound;
    digitTyped_ = false;
    resetAndRedraw();
    host_.characterEntered();
}

void kavelIME::deliver(Big5Char character) {
    lastCode_ = character;
    host_.commitText(character.text(), Backslash::literal);
}

std::vector<Candidate> kavelIME::candidates() {
    if (!keys_.empty())
        return findInTables(mapKeys(keys_), Finished::no);
    const Pcode14 code = engine_.getFocusCode();
    if (!code.isSymbol())
        return findInTables(focusKeys(), Finished::yes);
    std::vector<Candidate> symbols;
    for (const Big5Char symbol : engine_.IcodeToBig5s(code))
        symbols.push_back({std::string(1, code.symbol()), symbol});
    return symbols;
}

void kavelIME::chooseCandidate(const Candidate& candidate) {
    if (host_.isExpert() && keys_.empty()) {
        engine_.stabilizeKavelVoc(candidate.character.text(), Learn::yes);
        lastCode_ = candidate.character;
        edited();
        host_.focusMoved();
        return;
    }
    if (!host_.isExpert())
        deliver(candidate.character);
    else if (putBig5Code({&candidate, 1}))
        fixLastChar(candidate.character, Learn::yes);
    afterInput(soundOf(candidate));
}

std::vector<CandidateRow> kavelIME::nearRows() {
    const std::string keys = focusKeys();
    if (keys.size() < 2 || hasWildcard(keys))
        return {};
    const std::string pattern{keys.front(), '~', keys.back()};
    CandidateRow row{deriveReading(pattern), {}, mainTable_.lookupCodes(pattern)};
    if (extTable_)
        std::ranges::copy(extTable_->lookupCodes(pattern), std::back_inserter(row.characters));
    if (row.characters.empty())
        return {};
    return {row};
}

void kavelIME::inputBig5Char(Big5Char character) {
    if (!character || character == tblBase::noItem)
        return;
    if (!host_.isExpert()) {
        deliver(character);
    } else {
        insertWithReading(character);
        lastCode_ = character;
    }
    lastSound_ = {};
    digitTyped_ = false;
    reset();
    edited();
    host_.characterEntered();
}

void kavelIME::replaceFocus(Big5Char character, Pcode14 reading) {
    if (isEmpty() || !keys_.empty()) {
        inputBig5Char(character);
        return;
    }
    const std::vector<Pcode14> readings = engine_.big5ToIcodes(character);
    if (engine_.getFocusCode() && !readings.empty()) {
        engine_.stableModifyFocus(std::ranges::count(readings, reading) ? reading : readings.front(),
                                  character);
    } else if (!engine_.getCurrStrokes().empty()) {
        engine_.stabilizeKavelVoc(character.text(), Learn::no);
    } else {
        // Plain text cannot be fixed, only typed over.
        const bool atEnd = engine_.kavelPosFromLeftMost() == static_cast<int>(getWholeText().size());
        atEnd ? engine_.backDelKavelCursor() : engine_.delKavelCursor();
        engine_.insertBig5(character);
        engine_.moveKavelCursor(atEnd ? 0 : -1);
    }
    lastCode_ = character;
    digitTyped_ = false;
    edited();
    host_.focusMoved();
}

bool kavelIME::inputBig5Code(std::string_view digits) {
    const std::optional<Big5Char> character = parseBig5Code(digits);
    if (!character)
        return refuseKey();
    inputBig5Char(*character);
    voice_.speakBig5Char(*character);
    return true;
}

bool kavelIME::feedText(std::string_view text) {
    // The line has no place for a new line, and would later commit the escape as it stands.
    if (!host_.isExpert() || hasNewlineEscape(text)) {
        finishLine();
        host_.commitText(text, Backslash::escape);
        return false;
    }
    reset();
    // What a long phrase pushes out of the line leaves in one piece.
    engine_.setRealTimeMode(false);
    for (const std::string_view character : splitChars(text)) {
        if (character.size() == 1)
            engine_.insertAscii(character.front());
        else
            insertWithReading(Big5Char::at(character));
    }
    engine_.updateKavelBuffer();
    const std::string released = engine_.getReleaseBuf();
    engine_.setRealTimeMode(true);
    host_.commitText(released, Backslash::literal);
    host_.lineChanged();
    host_.focusMoved();
    return true;
}

} // namespace kavel
