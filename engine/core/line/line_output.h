// The way by which text leaves an input line: to its client at once, or into the release buffer.
#pragma once

#include "engine/core/analysis/unit.h"
#include "engine/include/records.h"

#include <span>
#include <string>

namespace kavel::engine {

// What callers get in place of a code from a unit that has none.
inline constexpr short endOfLineCode = -1000;
inline constexpr short big5RunCode = -1001;
inline constexpr short digitRunCode = -1002;
inline constexpr short letterRunCode = -1003;
inline constexpr short asciiRunCode = -1005; // a word break too

// The chosen code of a character unit, or one of the above.
short publicCodeOf(const analysisUnit& unit);

// Whether the client is told the code that each character came from.
enum class SendCodes { no, yes };

class LineOutput {
public:
    // The lines of an engine share the release buffer. Without a client, real-time text is dropped.
    LineOutput(std::string& releaseBuffer, kavelApBase* client, SendCodes sendCodes)
        : releaseBuffer_(releaseBuffer), client_(client), sendCodes_(sendCodes) {}

    bool isRealTime() const { return realTime_; }
    void setRealTime(bool on) { realTime_ = on; }

    // The client may call back into the line, so the units must not be the line's own.
    void sendAuOut(std::span<const analysisUnit> units, short followingCode);
    // Takes the released text. A line in real-time mode gets none.
    std::string getOutBuf();

    void shareCpuTime() const;

private:
    void sendToClient(const analysisUnit& unit) const;
    void sendKey(int value, short code, bool last) const;

    std::string& releaseBuffer_;
    kavelApBase* client_;
    SendCodes sendCodes_;
    bool realTime_ = true;
};

} // namespace kavel::engine
