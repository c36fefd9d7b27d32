// The keys of the phrase method, and its list of matches.
#include "control/input/phrase_mode.h"

#include "control/input/input_options.h"
#include "control/input/voice.h"
#include "control/tables/code_table.h"

#include <algorithm>

namespace kavel {

bool PhraseMode::processKey(Keystroke key) {
    if (const int n = key.character() - '1'; choosing_ && !key.held.ctrl && n >= 0 && n < rowCount) {
        chooseRow(n);
        return true;
    }
    if (key.isEnter()) {
        finishLine();
        return true;
    }
    if (key.isBackspace() && keys().size() > 1) {
        clearRows();
        lookupKeys(keys().substr(0, keys().size() - 1));
    }
    return kavelIME::processKey(key);
}

bool PhraseMode::handleOtherKey(Keystroke key) {
    clearRows();
    if (!onCodeKey(key)) {
        lookupKeys(keys());
        return false;
    }
    if (options_.autoPhrase && isSingledOut())
        chooseRow(0);
    return true;
}

// The typed keys are the whole abbreviation of one phrase, and begin no other.
bool PhraseMode::isSingledOut() {
    const bool alone = mainTable().search(keys()) == 1;
    lookupKeys(keys());
    return alone && equalIgnoringCase(row(0)->keys, keys());
}

Conversion PhraseMode::commitKeys() {
    firstRow_ = 0;
    if (!lookupKeys(keys())) {
        refuseKey();
        return Conversion::noMatch;
    }
    if (matchCount() == 1) {
        chooseRow(0);
    } else if (host_.isKeyboardShown()) {
        choosing_ = true;
        host_.showMessage(chooseOneText);
    } else {
        const std::string typed = keys();
        resetAndRedraw();
        host_.openPhraseEditor(typed);
    }
    return Conversion::done;
}

void PhraseMode::reset() {
    kavelIME::reset();
    clearRows();
}

void PhraseMode::clearRows() {
    mainTable().clear();
    firstRow_ = 0;
    choosing_ = false;
}

int PhraseMode::matchCount() const {
    return mainTable().count();
}

void PhraseMode::fillRows(int first) {
    firstRow_ = std::clamp(first, 0, std::max(matchCount() - rowCount, 0));
}

const TableEntry* PhraseMode::row(int n) const {
    return mainTable().item(firstRow_ + n);
}

void PhraseMode::chooseRow(int n) {
    if (!row(n))
        return;
    const std::string phrase(trimBlanks(row(n)->text));
    voice_.stopPlayer();
    voice_.speakText(phrase);
    // With the list on the screen there is nothing left to check, so the phrase goes straight on.
    if (feedText(phrase) && host_.isKeyboardShown())
        commitLine();
}

} // namespace kavel
