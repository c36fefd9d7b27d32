// Typing the user's phrases by their abbreviations.
#pragma once

#include "control/input/input_line.h"

namespace kavel {

struct TableEntry;

class PhraseMode final : public kavelIME {
public:
    // The on-screen keyboard lists this many of the matches at a time.
    static constexpr int rowCount = 8;

    using kavelIME::kavelIME;

    InputKind inputKind() const override { return InputKind::phrases; }
    Conversion commitKeys() override;
    void reset() override;

    // The phrases that the typed keys begin.
    int matchCount() const;
    int firstRow() const { return firstRow_; }
    // Scrolls the list.
    void fillRows(int first);
    // Null for a row without a match.
    const TableEntry* row(int n) const;
    void chooseRow(int n);

private:
    bool processKey(Keystroke key) override;
    bool handleOtherKey(Keystroke key) override;
    bool isSingledOut();
    void clearRows();

    int firstRow_ = 0;
    bool choosing_ = false; // the digits choose a row
};

} // namespace kavel
