// The keyboard methods of the phonetic engine: from the keys of one syllable to its code.
#pragma once

#include "engine/include/records.h"
#include "support/text/zhuyin.h"
#include "support/text/zhuyin_keys.h"

#include <string>
#include <string_view>

namespace kavel {

class keyboardMap {
public:
    // `standardMap` names a file with the key order of the standard method, or is that order itself;
    // the user-defined method reads its file from `installFolder`. An unknown method is refused, and
    // no keys are decoded until a known one is set. The user-defined method is refused without a
    // usable file, and the method in use stays.
    bool setKeyboardMethod(int method, const std::string& standardMap, const std::string& installFolder);
    // Both decoders read every spelling of Hanyu Pinyin; the second reads Tongyong Pinyin besides.
    void setPinyinMethod(bool secondDecoder) { readsTongyong_ = secondDecoder; }

    // The last one that was accepted.
    KeyboardMethod method() const { return method_; }

    // The key of each of the 42 symbols.
    std::string_view keyString() const { return keyOrder_; }
    // The nine keys that choose a candidate.
    std::string_view selectionKeys() const;

    // Whether the key at `position` ends the syllable.
    bool isFullKeyString(std::string_view keys, int position) const;
    // No code when the keys do not form a syllable, or the start of one.
    Pcode14 keysToPcode(std::string_view keys) const;
    // The same as Zhuyin text; empty for no code.
    std::string keyToFullStrz(std::string_view keys) const { return zhuyinText(keysToPcode(keys)); }

private:
    KeyboardMethod method_ = KeyboardMethod::standard;
    std::string keyOrder_{standardKeyOrder};
    bool ready_ = true;
    bool readsTongyong_ = false;
};

} // namespace kavel
