// The blocks in which the control centre answers a command. Whoever asks holds the block open across
// the command, or it is gone before it can be read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kavel {

// Command::status. The one who asks creates it.
struct KavelImeStatus {
    static constexpr const char* blockName = "KavelImeStatus";
    static constexpr std::size_t maxTextBytes = 256;

    std::uint32_t chinese;
    std::uint32_t unused4;
    std::int32_t caretCell;
    std::uint32_t unused12;
    char text[2048];
    char marks[2048];
};
static_assert(offsetof(KavelImeStatus, text) == 16 && sizeof(KavelImeStatus) == 4112);

// Command::sameSound, while the symbol picker is shown.
struct KavelImeSameB5 {
    static constexpr const char* blockName = "KavelImeSameB5";

    std::int32_t count;
    std::uint16_t characters[8]; // in memory order
};
static_assert(sizeof(KavelImeSameB5) == 20);

// Command::sameSound, while the homophone list is shown.
struct KavelImeSameVc {
    static constexpr const char* blockName = "KavelImeSameVc";
    static constexpr std::size_t slotSize = 9;
    // A word is filled up with blanks to this size and a NUL, and the next slot overwrites the excess.
    static constexpr std::size_t paddedWordSize = 10;

    std::int32_t count;
    char slots[180];
};
static_assert(sizeof(KavelImeSameVc) == 184);

// Command::bcode2ph. The one who asks creates it.
struct KavelImeBcode2phStrz {
    static constexpr const char* blockName = "KavelImeBcode2phStrz";

    char reading[9];
};

// What Command::addVoc and Command::delVoc are about.
struct KavelImeVoc {
    static constexpr const char* blockName = "KavelImeVoc";

    char word[9];
    char readings[33]; // Zhuyin, with blanks between the syllables
};
static_assert(sizeof(KavelImeVoc) == 42);

} // namespace kavel
