// Releasing the text of units.
#include "engine/core/line/line_output.h"

#include <utility>

namespace kavel::engine {

short publicCodeOf(const analysisUnit& unit) {
    switch (unit.kind) {
    case UnitKind::character:
        return static_cast<short>(unit.chosenCode());
    case UnitKind::big5Run:
        return big5RunCode;
    case UnitKind::digitRun:
        return digitRunCode;
    case UnitKind::letterRun:
        return letterRunCode;
    default:
        return asciiRunCode;
    }
}

void LineOutput::sendAuOut(std::span<const analysisUnit> units, short followingCode) {
    if (!realTime_) {
        std::string text;
        for (const analysisUnit& unit : units)
            text += unit.shownText();
        releaseBuffer_ += cutBetweenChars(text, releaseBufferSize - 1 - releaseBuffer_.size());
    } else if (!units.empty()) {
        for (const analysisUnit& unit : units)
            sendToClient(unit);
        sendKey(0, followingCode, true);
    }
}

std::string LineOutput::getOutBuf() {
    return realTime_ ? std::string() : std::exchange(releaseBuffer_, {});
}

void LineOutput::shareCpuTime() const {
    if (client_)
        client_->shareCpuTime();
}

void LineOutput::sendToClient(const analysisUnit& unit) const {
    const std::string text = unit.shownText();
    const short code = unit.isCharacter() ? publicCodeOf(unit) : 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int highByte =
            unit.holdsKeys() ? static_cast<std::uint8_t>(unit.keyBytes[i]) << 8 : kavelApBase::big5ByteTag;
        sendKey(highByte | static_cast<std::uint8_t>(text[i]), code, false);
    }
}

void LineOutput::sendKey(int value, short code, bool last) const {
    if (client_)
        client_->sendKey(static_cast<short>(value), sendCodes_ == SendCodes::yes ? code : 0, last);
}

} // namespace kavel::engine
