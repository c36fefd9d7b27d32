// Spelling a character's code.
#include "control/windows/lookup/key_map_text.h"

#include "control/tables/tone_marks.h"
#include "support/formats/key_table.h"
#include "support/text/braille.h"
#include "support/text/cangjie.h"
#include "support/text/zhuyin_keys.h"

namespace kavel {

std::string syllableInCode(Pcode14 syllable, MapId mapId) {
    const std::string zhuyin = zhuyinText(syllable);
    if (mapId == MapId::braille)
        return std::string(trimBlanks(mapWordsByMarks(zhuyin)));
    const Spelling spelling = spellingOfMapId(static_cast<int>(mapId));
    return spelling == Spelling::zhuyin
               ? zhuyin
               : convertSpelling(zhuyin, Spelling::zhuyin, spelling, ToneStyle::mark);
}

std::string radicalsOfCode(std::string_view keys) {
    return keys.starts_with('X') ? "" : keysToCodes(keys);
}

unsigned brailleDots(char cell) {
    constexpr std::string_view byDots = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";
    constexpr char lowerCase = 'a' - 'A'; // the five signs round the letters have a lower case too
    const std::size_t dots = byDots.find(cell >= '`' ? static_cast<char>(cell - lowerCase) : cell);
    return dots == std::string_view::npos ? 0 : static_cast<unsigned>(dots);
}

std::vector<Pcode14> readingsOfKeys(std::string_view text) {
    constexpr std::size_t size = zhuyinTableLayout.keySize;
    std::vector<Pcode14> readings;
    for (; text.size() >= size; text.remove_prefix(size))
        if (const Pcode14 reading = syllableOfKeys(trimBlanks(text.substr(0, size))))
            readings.push_back(reading);
    return readings;
}

} // namespace kavel
