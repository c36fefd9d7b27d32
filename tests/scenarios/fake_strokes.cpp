// A stroke library that knows one reading: ㄕˋ has 女 of three strokes and, in the mixed base, the rare
// 乂 of two.
#include "control/windows/lookup/stroke_library.h"

#include <cstring>

using namespace kavel;

namespace {

short currentMode = 0;

} // namespace

extern "C" short WINAPI strokesInit() {
    return 0;
}

extern "C" void WINAPI strokesSetMode(short mode) {
    currentMode = mode;
}

extern "C" int WINAPI strokesQuery() {
    return 0;
}

extern "C" int WINAPI strokesLookup(void*, const tyxdraw::Key* key, int mostCodes, std::uint16_t* codes,
                                    void*, std::int16_t* groups, void*) {
    constexpr std::uint16_t rare = 0xC940, common = 0xA46B;
    if (std::strcmp(key->reading, "ㄕˋ") != 0 || key->character[0] < 0xA1 || mostCodes < 2)
        return 0;
    const bool mixed = currentMode == tyxdraw::mixedMode;
    int count = 0;
    if (mixed)
        codes[count++] = rare;
    codes[count++] = common;
    const std::int16_t counts[] = {0, mixed ? std::int16_t{1} : std::int16_t{0}, 1, -1};
    std::memcpy(groups, counts, sizeof counts);
    return count;
}
