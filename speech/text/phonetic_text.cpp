// Reading a text chunk by chunk.
#include "speech/text/phonetic_text.h"

#include <algorithm>

namespace kavel::speech {
namespace {

void addSyllables(std::string_view text, const s2pAnalysis& analysis, Reading& reading) {
    for (const phoneticRecord& record : analysis.readChunk(text))
        reading.push_back({record.code.isSyllable() ? record.code : Pcode14{}});
}

} // namespace

Reading textToPhonetic(std::string_view text, ChunkUse use, const s2pAnalysis& analysis,
                       const fakeB5Tbl& variants) {
    Reading reading;
    for (const std::string& chunk : splitIntoChunks(text, use, variants)) {
        std::string unread;
        for (const std::string_view character : splitChars(chunk)) {
            if (character.size() == 1 ? use == ChunkUse::braille : isKeptMark(Big5Char::at(character))) {
                addSyllables(unread, analysis, reading);
                unread.clear();
                reading.push_back({.literal = std::string(character)});
            } else {
                unread += character;
            }
        }
        addSyllables(unread, analysis, reading);
    }
    return reading;
}

std::string phoneticText(const Reading& reading) {
    std::string text;
    for (const ReadingItem& item : reading)
        text += item.syllable ? zhuyinText(item.syllable) + ' ' : item.literal;
    return text;
}

int shownItems(const Reading& reading) {
    return static_cast<int>(std::ranges::count_if(
        reading, [](const ReadingItem& item) { return item.syllable || !item.literal.empty(); }));
}

} // namespace kavel::speech
