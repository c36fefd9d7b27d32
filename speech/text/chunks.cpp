// Where a text may be cut.
#include "speech/text/chunks.h"

#include "speech/analysis/character_set.h"
#include "support/text/marked_vowels.h"

#include <algorithm>

namespace kavel::speech {
namespace {

constexpr std::size_t speechLimit = 128;
constexpr std::size_t readingLimit = 112;
constexpr int longestAsciiRun = 50;

bool isBetween(Big5Char character, std::uint16_t first, std::uint16_t last) {
    return character.number() >= first && character.number() <= last;
}

bool isSilentAtStart(std::string_view character) {
    if (character.size() == 1) {
        const char byte = character[0];
        return !isDigit(byte) && !isLetter(byte) && byte != '#' && byte != '$' && byte != '(';
    }
    // Every symbol but the digits, numerals, Latin letters and Zhuyin.
    const Big5Char symbol = Big5Char::at(character);
    return isBetween(symbol, 0xA140, 0xA2AE) || isBetween(symbol, 0xA2B9, 0xA2CB) ||
           isBetween(symbol, 0xA344, 0xA373) || isBetween(symbol, 0xA3BB, 0xA3FF);
}

bool isControlOrBlank(char byte) {
    return byte >= 0 && byte <= ' ';
}

bool isVariant(Big5Char character) {
    return isUserDefined(character) || isInternalCode(character);
}

// How much of a full chunk to keep, so that a number or a tag is not parted from what introduces it.
std::size_t findChunkCut(std::string_view chunk) {
    constexpr std::size_t amountReach = 30;
    constexpr std::size_t codeReach = 50;
    constexpr std::string_view introductions[] = {"電話", "分機", "帳號", "請恰", "請電", "公元", "西元"};

    for (std::size_t i = 0; i < chunk.size(); i += charLength(chunk, i)) {
        const std::string_view rest = chunk.substr(i);
        const std::string_view afterFirst = rest.substr(charLength(rest));
        if (rest.size() < amountReach && (rest[0] == '$' || equalIgnoringCase(rest.substr(0, 3), "TEL")))
            return i;
        if (afterFirst.size() < codeReach && (std::ranges::count(introductions, rest.substr(0, 4)) ||
                                              rest.starts_with("自/CT=x") || afterFirst.starts_with("/CP=")))
            return i;
        if (afterFirst.empty() && isAmong(Big5Char::at(rest), "轉電分自帳公西"))
            return i;
    }
    return chunk.size();
}

// The characters that count, each as the analysis is to see it. A line end stays LF.
std::string cleanText(std::string_view text, ChunkUse use, const fakeB5Tbl& variants) {
    std::string clean;
    for (const std::string_view bytes : splitChars(text)) {
        const Big5Char character = Big5Char::at(bytes);
        if (bytes.size() == 1) {
            if (!isControlOrBlank(bytes[0]) || bytes == "\n" || (bytes == " " && use == ChunkUse::braille))
                clean += bytes;
        } else if (use != ChunkUse::speech && character == "？"_b5) {
            clean += "﹖";
        } else if (use != ChunkUse::speech && character == "．"_b5) {
            clean += middleDot.text();
        } else {
            clean += (isVariant(character) ? variants.map(character) : character).text();
        }
    }
    return clean;
}

bool endsChunk(std::string_view character, ChunkUse use) {
    if (character.size() == 1)
        return character == ";" || character == "?" || character == "!";
    const Big5Char mark = Big5Char::at(character);
    return use == ChunkUse::speech ? isAmong(mark, "、，．。；？") : isKeptMark(mark);
}

std::size_t chunkLength(std::string_view text, ChunkUse use) {
    const std::size_t limit = use == ChunkUse::speech ? speechLimit : readingLimit;
    std::size_t length = 0;
    for (int asciiRun = 0; length < text.size() && text[length] != '\n';) {
        const std::string_view character = text.substr(length, charLength(text, length));
        if (length + character.size() > limit)
            return findChunkCut(text.substr(0, length));
        if (isDigit(character[0]) && asciiRun >= longestAsciiRun)
            break;
        asciiRun = character[0] >= '0' ? asciiRun + 1 : 0;
        length += character.size();
        if (endsChunk(character, use))
            break;
    }
    return length;
}

} // namespace

std::string skipLeadingPunct(std::string_view text) {
    std::vector<std::string_view> characters = splitChars(text);
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, isSilentAtStart));
    while (!characters.empty() &&
           isBetween(Big5Char::at(characters.back()), "，"_b5.number(), "？"_b5.number()))
        characters.pop_back();

    std::string result;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        const bool endsLine = character == "\n" ||
                              (character == "\r" && i + 1 < characters.size() && characters[i + 1] == "\n");
        result += endsLine || !isControlOrBlank(character[0]) ? character : character == " " ? "," : ".";
    }
    return result;
}

std::vector<std::string> splitIntoChunks(std::string_view text, ChunkUse use, const fakeB5Tbl& variants) {
    const std::string clean = cleanText(text, use, variants);
    std::vector<std::string> chunks;
    for (std::string_view rest = clean; !rest.empty();) {
        if (rest[0] == '\n') {
            rest.remove_prefix(1);
            continue;
        }
        std::string& chunk = chunks.emplace_back(rest.substr(0, chunkLength(rest, use)));
        rest.remove_prefix(chunk.size());
        if (rest.starts_with('\n') && !endsChunk(splitChars(chunk).back(), use))
            chunk += "。";
    }
    return chunks;
}

bool isKeptMark(Big5Char character) {
    return character == middleDot || isAmong(character, "，；、「」『』（：）。！﹖﹃﹄※◎〔〕｛｝＋－×÷＝—…");
}

} // namespace kavel::speech
