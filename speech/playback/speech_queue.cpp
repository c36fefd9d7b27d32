// The queue's block: a header, then an array for each field of a slot.
#include "speech/playback/speech_queue.h"

#include "speech/analysis/speech_code.h"

#include <algorithm>
#include <cstring>

namespace kavel::speech {
namespace {

constexpr std::size_t lengthOffset = 0;
constexpr std::size_t positionOffset = 2;
constexpr std::size_t stateOffset = 4;
constexpr std::size_t addressesOffset = 8;
constexpr std::size_t headerSize = 48;
constexpr std::size_t slotSize = 24;

struct Column {
    std::size_t start; // the bytes that a slot has in the arrays before this one
    std::size_t width;

    std::size_t at(int index, int capacity) const { return headerSize + start * capacity + width * index; }
};

constexpr Column counts{0, 1}, chunkEnds{1, 1}, rows{2, 2}, nextCodes{4, 2}, positions{6, 2},
    previousPositions{8, 2}, nextPositions{10, 2}, nextButOnePositions{12, 2}, sources{14, 4}, pauses{18, 6};

// In the order in which the header gives their addresses.
constexpr Column addressedColumns[] = {
    sources,           counts,        chunkEnds,           rows,  nextCodes, positions,
    previousPositions, nextPositions, nextButOnePositions, pauses};

// The arrays are not aligned when the capacity is odd.
template <typename Value>
Value load(const std::byte* place) {
    Value value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

template <typename Value, typename Given>
void store(std::byte* place, Given given) {
    const auto value = static_cast<Value>(given);
    std::memcpy(place, &value, sizeof value);
}

using PauseRecord = decltype(Prosody::words);

} // namespace

std::size_t SpeechQueue::blockSize(int capacity) {
    return headerSize + slotSize * capacity;
}

SpeechQueue::SpeechQueue(void* block, int capacity)
    : block_(static_cast<std::byte*>(block)), capacity_(capacity) {
    std::byte* address = block_ + addressesOffset;
    for (const Column& column : addressedColumns) {
        store<std::uint32_t>(address, reinterpret_cast<std::uintptr_t>(block_ + column.at(0, capacity_)));
        address += sizeof(std::uint32_t);
    }
    clear();
}

int SpeechQueue::length() const {
    return std::clamp<int>(load<std::int16_t>(block_ + lengthOffset), 0, capacity_);
}

int SpeechQueue::position() const {
    return std::clamp<int>(load<std::int16_t>(block_ + positionOffset), 0, length());
}

void SpeechQueue::push(const QueueSlot& slot) {
    const int index = length();
    if (index == capacity_)
        return;
    const auto cell = [&](const Column& column) { return block_ + column.at(index, capacity_); };
    store<std::uint8_t>(cell(counts), 1);
    store<std::uint8_t>(cell(chunkEnds), slot.endsChunk);
    store<std::int16_t>(cell(rows), slot.row);
    store<std::uint16_t>(cell(nextCodes), speechCode(slot.nextCode));
    store<std::int16_t>(cell(positions), slot.position);
    store<std::int16_t>(cell(previousPositions), slot.previousPosition);
    store<std::int16_t>(cell(nextPositions), slot.nextPosition);
    store<std::int16_t>(cell(nextButOnePositions), slot.nextButOnePosition);
    store<std::int32_t>(cell(sources), slot.isCustom);
    store<PauseRecord>(cell(pauses), slot.prosody.words);
    store<std::int16_t>(block_ + lengthOffset, index + 1);
}

QueueSlot SpeechQueue::operator[](int index) const {
    index = std::clamp(index, 0, capacity_ - 1);
    const auto cell = [&](const Column& column) { return block_ + column.at(index, capacity_); };
    QueueSlot slot;
    slot.row = load<std::int16_t>(cell(rows));
    slot.isCustom = load<std::int32_t>(cell(sources)) != 0;
    slot.endsChunk = load<std::uint8_t>(cell(chunkEnds)) != 0;
    slot.nextCode = fromSpeechCode(load<std::uint16_t>(cell(nextCodes)));
    slot.prosody.words = load<PauseRecord>(cell(pauses));
    return slot;
}

std::optional<Prosody> SpeechQueue::takePause() {
    const QueueSlot slot = (*this)[position()];
    if (isPlayedOut() || !slot.isPause())
        return std::nullopt;
    advance(1);
    return slot.prosody;
}

void SpeechQueue::advance(int slots) {
    store<std::int16_t>(block_ + positionOffset, position() + slots);
}

SpeechQueue::State SpeechQueue::state() const {
    return load<State>(block_ + stateOffset);
}

void SpeechQueue::setState(State state) {
    store<State>(block_ + stateOffset, state);
}

void SpeechQueue::clear() {
    std::fill(block_, block_ + addressesOffset, std::byte{});
}

} // namespace kavel::speech
