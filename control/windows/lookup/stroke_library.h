// The stroke library that a system may have in its own folder: what its entry points take and give.
// It exports them by number alone.
#pragma once

#include "control/windows/lookup/stroke_lookup.h"
#include "support/win/handles.h"

#include <windows.h>

#include <array>
#include <cstdint>

namespace kavel {

namespace tyxdraw {

inline constexpr char fileName[] = "tyxdraw.DLL";

enum Ordinal : WORD { lookupOrdinal = 1, initOrdinal = 2, queryOrdinal = 4, setModeOrdinal = 6 };

// The modes of setMode, for the two bases.
inline constexpr short standardMode = 3;
inline constexpr short mixedMode = 7;

inline constexpr int mostCodes = 2400;
inline constexpr int mostGroups = 30;
inline constexpr std::size_t firstScratchBytes = 4;
inline constexpr std::size_t otherScratchBytes = 60;

#pragma pack(push, 1)
// What a lookup is for.
struct Key {
    char reading[40];          // the syllable in Zhuyin, ended by a NUL
    std::uint8_t character[2]; // the character at the cursor, its lead byte first
};
#pragma pack(pop)
static_assert(sizeof(Key) == 42);

// Each code has its lead byte high. The groups end in a negative count. The scratch areas are the
// library's own, of firstScratchBytes and twice otherScratchBytes.
using Init = short WINAPI();
using Lookup = int WINAPI(void* scratch, const Key* key, int mostCodes, std::uint16_t* codes, void* scratch2,
                          std::int16_t* groups, void* scratch3);
using SetMode = void WINAPI(short mode);

} // namespace tyxdraw

class StrokeLibrary {
public:
    // Loads it once. False when it is missing, lacks an entry point or is not ready.
    bool load();
    void setMode(StrokeBase base);
    StrokeLookup::Groups lookup(Pcode14 reading, Big5Char character);

private:
    enum class State { unloaded, ready, missing };

    State state_ = State::unloaded;
    OwnedLibrary library_;
    tyxdraw::Lookup* lookup_ = nullptr;
    tyxdraw::SetMode* setMode_ = nullptr;
    std::optional<StrokeBase> mode_;
};

} // namespace kavel
