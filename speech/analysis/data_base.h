// The analyser's four tables, checked to belong together.
#pragma once

#include "speech/analysis/word_table.h"
#include "support/formats/semantic_table.h"

#include <map>
#include <string>
#include <variant>

namespace kavel::speech {

// The classes that the analyser knows by their role, by their place in CAMN.TAB.
enum class SpecialClass {
    letters = 1,
    plain = 2,
    digits = 4,
    unit = 5,
    surname = 9,
    givenName = 10,
    name = 11
};

struct TableFault {
    enum class Kind {
        unreadable, // CAMN.TAB, or S2P.TAB is missing
        readingsMissing,
        environmentsMissing,
        classesMismatch,
        readingsMismatch,
        environmentsMismatch,
        readingsDamaged,
        environmentsDamaged,
        wordsDamaged,
    };
    Kind kind;
    std::uint64_t size = 0; // these two of a damaged S2P.TAB
    std::uint64_t expectedSize = 0;
};

struct dataBase4s2p {
    static constexpr std::size_t specialClassCount = 12;

    semnTable classes;
    multiPcodeBase readings;
    WordTable words;

    // From the SPKTAB of the data folder.
    static std::variant<dataBase4s2p, TableFault> load(std::string_view dataFolder);

    // The four files by name, stamped to belong together.
    std::map<std::string, Bytes> serialize() const;

    std::uint8_t classOf(SpecialClass role) const { return classes.specialClasses[static_cast<int>(role)]; }
    bool liesUnder(int semanticClass, SpecialClass role) const {
        return classes.branchTo(classOf(role), semanticClass);
    }
};

} // namespace kavel::speech
