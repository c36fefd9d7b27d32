// The records, limits and buffer sizes that cross the edge of both conversion engines.
// A Big5 character in 16 bits is in memory order here, lead byte low: see Big5Char::memoryOrder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#ifdef _WIN32
#define KAVEL_STDCALL __stdcall
#else
#define KAVEL_STDCALL
#endif

namespace kavel {

inline constexpr int maxInputLines = 8;
inline constexpr int defaultLineLength = 48; // bytes of text; see adjustKavelBufSize
inline constexpr int maxVocLength = 4;       // characters in a word
inline constexpr int maxUnitCodes = 15;      // alternatives of one unit
inline constexpr int maxReadings = 10;       // codes from big5ToIcodes
inline constexpr int maxListedWords = 256;   // from getFocusVocs and getCursorVocs
inline constexpr int maxSameVocRecords = 51; // from getCustIndex, with the closing record
inline constexpr int defaultMaxZones = 256;  // from getShortHandIndex, when the caller names no limit
inline constexpr short noIcode = 2047;

// The sizes of a caller's buffers, in bytes with the NUL.
inline constexpr std::size_t enginePathSize = 260;
// Three lines of messages, two of which may name the user's files.
inline constexpr std::size_t engineMessageSize = 3 * 48 + 2 * enginePathSize;
// A message of the engines begins "* ", so that it stands out in a list of them; a box shows it without.
inline std::string shownEngineMessages(std::string_view messages) {
    std::string shown;
    for (std::size_t start = 0; start < messages.size();) {
        if (messages.substr(start).starts_with("* "))
            start += 2;
        const std::size_t end = messages.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? messages.size() : end + 1;
        shown.append(messages.substr(start, next - start));
        start = next;
    }
    return shown;
}
inline constexpr std::size_t releaseBufferSize = 2000;
inline constexpr std::size_t strokesSize = 12;
inline constexpr std::size_t vocTextSize = 2 * maxVocLength + 1;
inline constexpr std::size_t wordListSize = maxListedWords * vocTextSize;
inline constexpr std::size_t codeTextSize = 12;      // Icode2strz11
inline constexpr std::size_t fullKeyTextSize = 64;   // keyToFullStrz
inline constexpr std::size_t shorthandKeySize = 128; // getIndexedShortHand
inline constexpr std::size_t envNameSize = 16;
inline constexpr std::size_t envTextSize = 64;

// The flags of a line: where its words come from.
namespace lineFlags {
inline constexpr std::uint16_t mainWords = 1;
inline constexpr std::uint16_t userWords = 2;
inline constexpr std::uint16_t learning = 4; // uses the learned words, and learns more
inline constexpr std::uint16_t all = mainWords | userWords | learning;
} // namespace lineFlags

// What KVPH_customizeKavelBase did.
namespace customized {
inline constexpr short changesApplied = 0x1;
inline constexpr short wordChanges = 0x10;
inline constexpr short wordChangesFaulty = 0x20;
inline constexpr short shorthandChanges = 0x100;
inline constexpr short shorthandChangesFaulty = 0x200;
inline constexpr short learningRead = 0x1000;
} // namespace customized

// Where a word is known: the answer of existKavelVoc and getKavelVocAhead.
namespace known {
inline constexpr int inMainBase = 1;
inline constexpr int asUserWord = 2;
inline constexpr int asSuppressed = 4;
inline constexpr int asLearned = 8;
} // namespace known

// The kind of an entry in the user's dictionary.
inline constexpr short userVocKind = 0;
inline constexpr short suppressedVocKind = 1;

// The argument of KVPH_setKeyboardMethod.
enum class KeyboardMethod { standard = 0, letters = 1, pinyin = 2, userDefined = 7 };

// The argument of setRealTimeMode; any other value only asks.
inline constexpr short realTimeOff = -1;
inline constexpr short realTimeOn = 1;

struct kernelConfigRec {
    std::uint16_t size = sizeof(kernelConfigRec);
    std::int16_t keyboardMethod = 0;
    std::int16_t qCycles = 0; // how many characters setKavelCyclicChar goes round
    std::uint16_t flags = 0;  // lineFlags
    char standardKbMapFile[enginePathSize] = {};
    char userBase[enginePathSize] = {}; // the user's files, without an extension
    char chainedIni[enginePathSize] = {};
};
static_assert(sizeof(kernelConfigRec) == 788 && offsetof(kernelConfigRec, userBase) == 268);

struct kavelKernelInfo {
    std::int16_t majorVersion;
    std::int16_t minorVersion;
    std::int16_t keyboardMethod; // the shape-code engine leaves it alone
    std::int16_t maxLength;
    std::int16_t qCycles;
    std::uint16_t flags;
};
static_assert(sizeof(kavelKernelInfo) == 12);

// What one position of the line may be, and the keys that were typed for it.
struct B5CAND {
    struct Entry {
        std::uint16_t value = 0; // a character or a code: each call says which
        std::uint16_t spare[2] = {};
    };

    std::uint16_t spare = 0;
    char keys[strokesSize] = {};
    Entry entries[maxUnitCodes];
};
static_assert(offsetof(B5CAND, keys) == 2 && offsetof(B5CAND, entries) == 14 && sizeof(B5CAND::Entry) == 6);

// One word from kavelGetAllVocs.
struct allVocs {
    std::int16_t unit; // where it would start
    std::uint8_t length;
    char word[vocTextSize];
};
static_assert(sizeof(allVocs) == 12);

// A key of the user's dictionary that has more than one word.
#pragma pack(push, 1)
struct sameVocIndex {
    std::int32_t position; // how many words come before its first
    std::uint8_t extraWords;
};
#pragma pack(pop)
static_assert(sizeof(sameVocIndex) == 5);

// A run of neighbours in the shorthand index.
struct contPhrZone {
    std::int32_t first;
    std::int32_t count;
};
static_assert(sizeof(contPhrZone) == 8);

// The client of a line. The engine calls it from inside the client's own call, and never deletes it.
class kavelApBase {
public:
    static constexpr int big5ByteTag = 0x1D00;

    // Text that leaves a line in real-time mode: a byte of a character plus big5ByteTag, or a key as it
    // was inserted. `code` is the syllable that it came from, or 0. A call with `last` set carries no
    // text and ends the piece.
    virtual int sendKey(short value, short code, short last) = 0;
    // A long analysis is under way.
    virtual void shareCpuTime() = 0;

protected:
    ~kavelApBase() = default;
};

} // namespace kavel
