// The exports that read a line.
#include "engine/host/export_frame.h"

#include <climits>

namespace kavel::engine {
namespace {

constexpr short splitNamesMode = 1;

int writeDisplayUpTo(int position, const Line& line, char* text, char* marks) {
    const LineDisplay shown = line.display();
    writeText(shown.text.substr(0, position), text);
    writeText(shown.marks.substr(0, position), marks);
    return position;
}

// Two bytes, with blanks for what lies beyond the end. Returns the width of the unit's characters.
int writeCharacterAt(int position, const analysisUnit* unit, const Line& line, char* out) {
    copyBytes(std::string_view(line.display().text + "  ").substr(position, 2), out);
    return unit ? unit->charWidth() : 2;
}

// The mark of a name has two characters that straddle the characters above them.
Big5Char nameMarkAcross(int position, std::string_view marks) {
    const Big5Char mark = position > 0 ? Big5Char::at(marks, position - 1) : Big5Char();
    return mark == "人"_b5 || mark == "名"_b5 ? mark : Big5Char();
}

short focusCodeOf(const Line& line) {
    return line.focusUnit() ? publicCodeOf(*line.focusUnit()) : endOfLineCode;
}

// The two buffers of a list of words: the words, and a byte for each.
class WordList {
public:
    WordList(char* words, char* bytes) : words_(words), bytes_(bytes) {}

    void add(const std::string& word, int byte) {
        if (count_ == maxListedWords)
            return;
        words_ = writeText(word, words_);
        if (bytes_)
            bytes_[count_] = static_cast<char>(byte);
        ++count_;
    }
    short count() const { return count_; }

private:
    char* words_;
    char* bytes_;
    short count_ = 0;
};

} // namespace

short writeBatchResult(Line& line, short mode, char* text, char* lengths, unsigned char* classes,
                       short* codes) {
    const BatchResult result = line.analysis().getResult(mode & splitNamesMode);
    writeText(result.text, text);
    short count = 0;
    for (const ResultPiece& piece : result.pieces) {
        // A run that is too long for a byte counts as several.
        int left = piece.length;
        do {
            const int length = std::min(left, UCHAR_MAX);
            if (classes)
                classes[count] = piece.semantic;
            if (codes)
                codes[count] = valueOf(piece.code);
            if (lengths)
                lengths[count] = static_cast<char>(length);
            ++count;
            left -= length;
        } while (left > 0);
    }
    if (lengths)
        lengths[count] = 0;
    return count;
}

KAVEL_EXPORT short KAVEL_CALL(getAuTotal)(short handle) {
    return onLine(handle, [](Line& line) { return line.getTotal(); });
}

KAVEL_EXPORT short KAVEL_CALL(kavelPosFromLeftMost)(short handle) {
    return onLine(handle, [](Line& line) { return line.cursorPosition(); });
}

KAVEL_EXPORT short KAVEL_CALL(kavelPosFromRightMost)(short handle) {
    return onLine(handle, [](Line& line) { return line.getTotal() - line.cursorPosition(); });
}

KAVEL_EXPORT short KAVEL_CALL(isKavelBufEmpty)(short handle) {
    return onLineOr(false, handle, [](Line& line) { return line.getTotal() == 0; });
}

KAVEL_EXPORT short KAVEL_CALL(isInputLineDirty)(short handle) {
    return onLineOr(false, handle, [](Line& line) { return line.analysis().isDirty(); });
}

KAVEL_EXPORT short KAVEL_CALL(isKavelNumberPreceding)(short handle) {
    return onLineOrZero(handle, [](Line& line) { return line.isNumberPreceding(); });
}

KAVEL_EXPORT short KAVEL_CALL(getKavelBufWhole)(short handle, char* text, char* marks) {
    return onLine(handle, [&](Line& line) { return writeDisplayUpTo(line.getTotal(), line, text, marks); });
}

KAVEL_EXPORT short KAVEL_CALL(getKavelBufToCursor)(short handle, char* text, char* marks) {
    return onLine(handle,
                  [&](Line& line) { return writeDisplayUpTo(line.cursorPosition(), line, text, marks); });
}

KAVEL_EXPORT short KAVEL_CALL(getKavelBufRest)(short handle, char* text, char* marks, short& mark) {
    return onLine(handle, [&](Line& line) {
        const LineDisplay shown = line.display();
        const int cursor = line.cursorPosition();
        mark = valueOf(nameMarkAcross(cursor, shown.marks));
        copyBytes(std::string_view(shown.marks).substr(cursor), marks);
        const std::string_view rest = std::string_view(shown.text).substr(cursor);
        copyBytes(rest, text);
        return rest.size();
    });
}

KAVEL_EXPORT short KAVEL_CALL(getFocusDispChar)(short handle, char* out) {
    return onLine(handle, [&](Line& line) {
        return writeCharacterAt(line.cursorPosition(), line.cursorUnit(), line, out);
    });
}

KAVEL_EXPORT short KAVEL_CALL(getFocusDispBig5)(short handle, char* out) {
    return onLine(handle, [&](Line& line) {
        return writeCharacterAt(line.positionOf(line.focusPos().value_or(0)), line.focusUnit(), line, out);
    });
}

KAVEL_EXPORT short KAVEL_CALL(getFocusIcode11)(short handle) {
    return onLine(handle, focusCodeOf);
}

KAVEL_EXPORT short KAVEL_CALL(getCurrStrokes)(short handle, char* out) {
    return onLine(handle, [&](Line& line) {
        const analysisUnit* focus = line.focusCharacter();
        writeText(focus ? focus->strokes : "", out);
    });
}

KAVEL_EXPORT short KAVEL_CALL(getFocusVocs)(short handle, short& code, char* words, char* sources) {
    const auto listWords = [&](Line& line) {
        if (!line.focusCharacter())
            return status::failed;
        code = focusCodeOf(line);
        WordList list(words, sources);
        for (const vocaIndexInfo& candidate : line.analysis().getLinkedVocs(*line.focusPos()))
            list.add(candidate.word.text(), static_cast<int>(candidate.wordClass));
        return list.count();
    };
    return onLine(handle, listWords, status::badHandle, status::failed);
}

KAVEL_EXPORT short KAVEL_CALL(getCursorVocs)(short handle, short& code, char* words, char* starts) {
    const auto listWords = [&](Line& line) {
        code = focusCodeOf(line);
        WordList list(words, starts);
        for (const auto& [unit, word] : line.getCursorVocs())
            list.add(word, line.positionOf(unit));
        return list.count();
    };
    return onLine(handle, listWords, status::badHandle, status::failed);
}

KAVEL_EXPORT short KAVEL_CALL(getKavelVocAhead)(short handle, short* codes, char* word, short n,
                                                short& first) {
    return onLine(handle, [&](Line& line) -> int {
        const std::optional<DefinedVoc> ahead = line.getDefinedVoc(n);
        if (!ahead)
            return status::failed;
        writeWord(ahead->word, codes, word);
        first = static_cast<short>(ahead->firstUnit);
        // No dictionary holds plain text.
        return ahead->holdsPlainText ? 0 : kernel().allBases().exist(ahead->word);
    });
}

KAVEL_EXPORT short KAVEL_CALL(kavelGetAllVocs)(short handle, allVocs* out, short max) {
    return onLine(handle, [&](Line& line) {
        if (!kernel().traits().listsAllVocs || !out)
            return 0;
        int count = 0;
        for (const auto& [unit, word] : line.getDBallVocs()) {
            if (count >= max)
                break;
            allVocs& record = out[count++];
            record = {static_cast<short>(unit), static_cast<std::uint8_t>(word.size() / 2), {}};
            writeText(word, record.word);
        }
        return count;
    });
}

KAVEL_EXPORT short KAVEL_CALL(getBatchResult)(short handle, short mode, char* text, char* lengths,
                                              unsigned char* classes, short* codes) {
    return onLineOrZero(
        handle, [&](Line& line) { return writeBatchResult(line, mode, text, lengths, classes, codes); });
}

KAVEL_EXPORT short KAVEL_CALL(traceBatchVoc)(short handle, char* out, unsigned capacity, unsigned,
                                             short position) {
    if (capacity == 0 || !out)
        return 0;
    *out = '\0';
    return onLineOr(0, handle, [&](Line& line) {
        const std::size_t room = std::min<unsigned>(capacity, SHRT_MAX);
        std::string trace;
        const auto append = [&](std::string_view text) {
            if (trace.size() + text.size() + 2 < room)
                trace.append(text).push_back('\n');
        };
        if (const std::optional<int> unit = position < 0 ? line.focusPos() : line.auIndOnOffset(position))
            line.analysis().traceTranslation(*unit, append);
        writeText(trace, out);
        return trace.size();
    });
}

} // namespace kavel::engine
