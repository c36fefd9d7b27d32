// The exports that change a line.
#include "engine/host/export_frame.h"

namespace kavel::engine {
namespace {

short insertedIf(bool accepted) {
    return accepted ? status::ok : status::refused;
}

// The caller's code, or where that is none the character's own.
std::optional<UnitCode> unitCodeFor(short code, Big5Char character) {
    const ph2b5Center& centre = kernel().tables().codes();
    if (centre.characterOf(code))
        return code;
    const std::vector<UnitCode> own = centre.unitCodesOf(character);
    return own.empty() ? std::nullopt : std::optional(own.front());
}

// A character that has no code at all goes in as plain text, which is as fixed.
void stableInsert(Line& line, short code, Big5Char character) {
    if (!isDoubleByte(character))
        return;
    if (const std::optional<UnitCode> unitCode = unitCodeFor(code, character))
        line.insert({*unitCode}, "", character);
    else
        line.insBig5(character);
}

short setStrokesNearFocus(short handle, int distance, const char* keys) {
    return onLine(
        handle, [&](Line& line) { line.setStrokes(line.focusPos().value_or(0) + distance, orEmpty(keys)); });
}

} // namespace

KAVEL_EXPORT short KAVEL_CALL(insertAscii)(short handle, unsigned key) {
    return onLine(handle,
                  [&](Line& line) { return insertedIf(line.insKey(static_cast<std::uint16_t>(key))); });
}

KAVEL_EXPORT short KAVEL_CALL(insertBig5)(short handle, unsigned big5) {
    return onLine(handle, [&](Line& line) { return insertedIf(line.insBig5(characterFrom(big5))); });
}

KAVEL_EXPORT short KAVEL_CALL(insertString)(short handle, const char* text, short length) {
    const std::string_view bytes(orEmpty(text), text ? std::max<short>(length, 0) : 0);
    return onLine(handle, [&](Line& line) { return insertedIf(line.insert(bytes)); });
}

KAVEL_EXPORT short KAVEL_CALL(delKavelCursor)(short handle) {
    return onLine(handle, [](Line& line) { line.delCursor(); });
}

KAVEL_EXPORT short KAVEL_CALL(backDelKavelCursor)(short handle) {
    return onLine(handle, [](Line& line) { line.backDelCursor(); });
}

KAVEL_EXPORT short KAVEL_CALL(dupKavelCursor)(short handle) {
    return onLine(handle, [](Line& line) { line.dupCursor(); });
}

KAVEL_EXPORT short KAVEL_CALL(clearBuffer)(short handle) {
    return onLine(handle, [](Line& line) { line.reset(); });
}

KAVEL_EXPORT short KAVEL_CALL(toggleKavelDisconnect)(short handle) {
    return onLine(handle, [](Line& line) { line.toggleDisconnect(); });
}

KAVEL_EXPORT short KAVEL_CALL(regetKavelLink)(short handle, short unit) {
    return onLine(handle, [&](Line& line) { line.regetLink(unit); });
}

KAVEL_EXPORT short KAVEL_CALL(updateKavelBuffer)(short handle) {
    return onLineOrZero(handle, [](Line& line) { return line.analysis().translate(); });
}

KAVEL_EXPORT short KAVEL_CALL(moveKavelCursor)(short handle, short steps) {
    return onLine(handle, [&](Line& line) { line.proceed(steps); });
}

KAVEL_EXPORT short KAVEL_CALL(moveKavelCursorHome)(short handle) {
    return onLine(handle, [](Line& line) { line.goHome(); });
}

KAVEL_EXPORT short KAVEL_CALL(moveKavelCursorEnd)(short handle) {
    const auto toEnd = [](Line& line) {
        line.goEnd();
        return line.cursorPosition();
    };
    return onLine(handle, toEnd, status::badHandle, status::failed);
}

KAVEL_EXPORT short KAVEL_CALL(locateKavelCursor)(short handle, short position) {
    return position < 0 ? status::badHandle : onLine(handle, [&](Line& line) { line.locate(position); });
}

KAVEL_EXPORT short KAVEL_CALL(stableInsertFocus)(short handle, short code, short big5) {
    return onLine(handle, [&](Line& line) { stableInsert(line, code, characterFrom(big5)); });
}

KAVEL_EXPORT short KAVEL_CALL(stableInsertFocusArr)(short handle, const short* codes, const char* text) {
    // Without codes, each character takes its own.
    return onLine(handle, [&](Line& line) {
        for (const std::string_view character : splitChars(orEmpty(text)))
            stableInsert(line, codes ? *codes++ : noIcode, Big5Char::at(character));
    });
}

KAVEL_EXPORT short KAVEL_CALL(stableModifyFocus)(short handle, short code, short big5) {
    return onLine(handle, [&](Line& line) {
        const Big5Char character = characterFrom(big5);
        if (const std::optional<UnitCode> unitCode = unitCodeFor(code, character))
            line.stableModify(*unitCode, character);
        else
            line.stabilizeNoLearn(character.text());
    });
}

KAVEL_EXPORT short KAVEL_CALL(stabilizeKavelVoc)(short handle, const char* word) {
    return onLine(handle, [&](Line& line) { line.stabilize(orEmpty(word)); });
}

KAVEL_EXPORT short KAVEL_CALL(stabilizeKavelBreakVoc)(short handle, const char* word) {
    return onLine(handle, [&](Line& line) { line.stabilizeEx(orEmpty(word)); });
}

KAVEL_EXPORT short KAVEL_CALL(stabilizeKavelVocNoLearn)(short handle, const char* word) {
    return onLine(handle, [&](Line& line) { line.stabilizeNoLearn(orEmpty(word)); });
}

KAVEL_EXPORT short KAVEL_CALL(updateKavelStrokes)(short handle, short unit, const char* keys) {
    return onLine(handle, [&](Line& line) { line.setStrokes(unit, orEmpty(keys)); });
}

KAVEL_EXPORT short KAVEL_CALL(updateKavelFocusStrokes)(short handle, const char* keys) {
    return setStrokesNearFocus(handle, 0, keys);
}

KAVEL_EXPORT short KAVEL_CALL(updateKavelGuessStrokes)(short handle, const char* keys) {
    return setStrokesNearFocus(handle, 1, keys);
}

KAVEL_EXPORT short KAVEL_CALL(moveKavelBufToQue)(short handle) {
    return onLine(handle, [](Line& line) { line.sendAllOut(); });
}

KAVEL_EXPORT short KAVEL_CALL(getReleaseBuf)(short handle, char* out) {
    // Without a buffer the text waits for the next call.
    return onLine(handle, [&](Line& line) {
        if (!out)
            return false;
        const std::string text = line.output().getOutBuf();
        return !text.empty() && copyText(text, out, releaseBufferSize) > 0;
    });
}

} // namespace kavel::engine
