// An open line of either conversion engine, as a client holds one.
#pragma once

#include "engine/include/kvcj.h"
#include "engine/include/kvph.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"
#include "tests/support/test.h"

#include <algorithm>
#include <utility>

namespace kavel::test {

inline short valueOf(Big5Char character) {
    return static_cast<short>(character.memoryOrder());
}

inline std::vector<short> syllableCodes(std::string_view spelling) {
    std::vector<short> codes;
    for (const Pcode14 syllable : parseSyllables(spelling))
        codes.push_back(KVPH_Icode14to11(static_cast<short>(syllable.value)));
    return codes;
}

template <auto& getDefaults, auto& open, auto& customize, auto& update, auto& getWhole, auto& close>
class EngineLine {
public:
    // The user's files are the default ones unless a name is given.
    explicit EngineLine(const std::string& userBase = "", kavelApBase* client = nullptr) {
        kernelConfigRec config;
        getDefaults(config);
        if (!userBase.empty())
            copyText(userBase, config.userBase, enginePathSize);
        REQUIRE(open(config, handle_, messages_, client) == status::ok);
        customized_ = customize(config, messages_);
    }
    EngineLine(const EngineLine&) = delete;
    EngineLine& operator=(const EngineLine&) = delete;
    ~EngineLine() {
        if (handle_ != closed)
            close(handle_);
    }
    // What closing answers. The line is closed after it.
    short closeNow() { return close(std::exchange(handle_, closed)); }

    operator short() const { return handle_; }
    short customized() const { return customized_; }
    std::string messages() const { return messages_; }

    std::string text() const {
        char text[defaultLineLength + 1];
        char marks[defaultLineLength + 1];
        update(handle_);
        getWhole(handle_, text, marks);
        return text;
    }

private:
    static constexpr short closed = -1;

    short handle_ = 0;
    short customized_ = 0;
    char messages_[engineMessageSize] = {};
};

struct PhoneticLine
    : EngineLine<KVPH_getDefaultKernelConfig, KVPH_openKavelInputLine, KVPH_customizeKavelBase,
                 KVPH_updateKavelBuffer, KVPH_getKavelBufWhole, KVPH_closeKavelInputLine> {
    using EngineLine::EngineLine;

    // What an empty line makes of the syllables.
    std::string convert(std::string_view spelling) const {
        KVPH_clearBuffer(*this);
        for (const short code : syllableCodes(spelling))
            REQUIRE(KVPH_insertIcode11(*this, &code, 1));
        return text();
    }

    // What the line shows once the syllables are typed key by key, as the control centre types them.
    std::string type(std::string_view spelling) const {
        KVPH_clearBuffer(*this);
        for (const short code : syllableCodes(spelling)) {
            KVPH_insertIcode11(*this, &code, 1);
            KVPH_updateKavelBuffer(*this);
        }
        return text();
    }

    // What it shows once they are typed and the word at that place is picked from the list.
    std::string pick(std::string_view spelling, short position, const char* word) const {
        type(spelling);
        KVPH_locateKavelCursor(*this, position);
        KVPH_stabilizeKavelBreakVoc(*this, word);
        return text();
    }
};

struct ShapeLine : EngineLine<KVCJ_getDefaultKernelConfig, KVCJ_openKavelInputLine, KVCJ_customizeKavelBase,
                              KVCJ_updateKavelBuffer, KVCJ_getKavelBufWhole, KVCJ_closeKavelInputLine> {
    using EngineLine::EngineLine;

    // What an empty line makes of the Cangjie codes.
    std::string convert(std::initializer_list<const char*> codes) const {
        KVCJ_clearBuffer(*this);
        for (const char* keys : codes) {
            short characters[maxUnitCodes];
            const short count = KVCJ_IcodeToBig5s(characters, KVCJ_str2Icode(keys), 0, maxUnitCodes);
            B5CAND candidate;
            copyText(keys, candidate.keys, strokesSize);
            std::transform(characters, characters + count, candidate.entries,
                           [](std::uint16_t value) { return B5CAND::Entry{value}; });
            REQUIRE(KVCJ_insertBcode(*this, &candidate, count));
        }
        return text();
    }
};

} // namespace kavel::test
