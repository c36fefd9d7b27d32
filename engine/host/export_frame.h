// What every export of an engine runs through. The files that include this are compiled once for each
// library, with KAVEL_PREFIX set to KVPH_ or KVCJ_.
#pragma once

#include "engine/host/kernel.h"
#include "support/win/module.h"

#define KAVEL_JOIN_TOKENS(prefix, name) prefix##name
#define KAVEL_JOIN(prefix, name) KAVEL_JOIN_TOKENS(prefix, name)
#define KAVEL_CALL(name) KAVEL_STDCALL KAVEL_JOIN(KAVEL_PREFIX, name)

namespace kavel {
extern "C" {
#include "engine/include/common_calls.h"
}
} // namespace kavel

namespace kavel::engine {

using Line = winAnalysisEntity;

// A body without a result has succeeded.
template <typename Body>
short resultOf(Body& body, Line& line) {
    if constexpr (std::is_void_v<decltype(body(line))>) {
        body(line);
        return status::ok;
    } else {
        return static_cast<short>(body(line));
    }
}

// A caller may pass null for any text, and means an empty one.
inline const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Runs the body on an open line, which has its tables. Only a lack of memory throws.
template <typename Body>
short onLine(short handle, Body&& body, short onBadHandle = status::badHandle,
             short onNoMemory = status::unavailable) {
    return guarded(onNoMemory, [&] {
        const std::shared_ptr<Line> line = kernel().line(handle);
        return line ? resultOf(body, *line) : onBadHandle;
    });
}

// For the calls that answer 0 when memory runs out.
template <typename Body>
short onLineOrZero(short handle, Body&& body) {
    return onLine(handle, body, status::badHandle, 0);
}

// For the calls that have one answer for every failure.
template <typename Body>
short onLineOr(short onFailure, short handle, Body&& body) {
    return onLine(handle, body, onFailure, onFailure);
}

// Runs the body when the tables are loaded.
template <typename Result, typename Body>
Result onKernelOr(Result onFailure, Body&& body) {
    return guarded(onFailure, [&] { return kernel().isReady() ? static_cast<Result>(body()) : onFailure; });
}

// What the engines' own customizeKavelBase and getKavelKernelInfo have in common. `before` runs once
// the tables are there.
short customizeBases(const kernelConfigRec& config, char* messages, const std::function<void()>& before);
short describeLine(short handle, kavelKernelInfo& info);

// Between the characters and codes of the engine and the 16-bit values of its callers.
inline Big5Char characterFrom(unsigned value) {
    return Big5Char::fromMemoryOrder(static_cast<std::uint16_t>(value));
}
inline short valueOf(Big5Char character) {
    return static_cast<short>(character.memoryOrder());
}
inline short valueOf(UnitCode code) {
    return static_cast<short>(code);
}

// Returns how many there are. A caller that passes no buffer for what a call gives gets nothing
// written, and the same answer.
template <typename Item>
short copyValues(const std::vector<Item>& items, short* out) {
    if (out)
        std::ranges::transform(items, out, [](Item item) { return valueOf(item); });
    return static_cast<short>(items.size());
}

// Without a NUL.
inline void copyBytes(std::string_view bytes, char* out) {
    if (out)
        bytes.copy(out, bytes.size());
}

// Returns the buffer.
inline char* filled(char* buffer, std::size_t size, std::string_view text) {
    copyText(text, buffer, size);
    return buffer;
}

// For a buffer that is known to be large enough. Returns the place after the NUL.
inline char* writeText(std::string_view text, char* out) {
    if (!out)
        return nullptr;
    copyBytes(text, out);
    out[text.size()] = '\0';
    return out + text.size() + 1;
}

inline void writeWord(const SpelledWord& word, short* codes, char* text) {
    if (codes)
        std::copy_n(word.codes.begin(), word.length, codes);
    writeText(word.text(), text);
}

// A caller without a buffer gets one of ours, good until the next call.
inline char* writeCodeText(std::string_view text, char* out) {
    static char own[codeTextSize];
    return filled(out ? out : own, codeTextSize, text);
}

inline char keyAt(short index, std::string_view keys) {
    return index >= 0 && index < std::ssize(keys) ? keys[index] : '\0';
}

inline short doneIf(bool succeeded) {
    return succeeded ? status::ok : status::failed;
}

inline std::string_view keysOf(const B5CAND& candidate) {
    return textInField(candidate.keys, strokesSize);
}

// Fills the buffers of getBatchResult, and returns the number of words.
short writeBatchResult(Line& line, short mode, char* text, char* lengths, unsigned char* classes,
                       short* codes);

} // namespace kavel::engine
