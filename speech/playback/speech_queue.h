// The syllables that wait to be played, in the layout of the named block that other programs can watch.
#pragma once

#include "speech/analysis/phonetic_record.h"

#include <cstddef>
#include <optional>

namespace kavel::speech {

struct QueueSlot {
    static constexpr int pauseMark = -2;

    int row = pauseMark; // in the voice index
    bool isCustom = false;
    bool endsChunk = false; // of the text
    Pcode14 nextCode{};
    WordPosition position{}, previousPosition{}, nextPosition{}, nextButOnePosition{};
    Prosody prosody{}; // of a pause mark

    bool isPause() const { return row == pauseMark; }
};

// Any process can write to the block, so nothing that is read from it is trusted as an address or a bound.
class SpeechQueue {
public:
    static constexpr const char* blockName = "KvspkerWavBuff";
    static constexpr int defaultCapacity = 2000;
    static constexpr int maxCapacity = 32767;

    enum class State : std::uint32_t { idle = 0, deviceOpen = 1, playing = 2 };

    static std::size_t blockSize(int capacity);

    // Starts an empty queue in the block.
    SpeechQueue(void* block, int capacity);

    int length() const;
    int position() const; // of the next slot to play
    bool isPlayedOut() const { return position() == length(); }

    // A full queue drops it.
    void push(const QueueSlot& slot);
    // Without the word positions, which playing does not need.
    QueueSlot operator[](int index) const;

    // When the next slot is a pause mark.
    std::optional<Prosody> takePause();
    void advance(int slots);
    State state() const;
    void setState(State state);
    void clear();

private:
    std::byte* block_;
    int capacity_;
};

// Opens the device, then hands it a buffer, each step giving 0 or an error, and shows how far that went in
// the queue's state. After an error the device is closed, and the state is idle again.
template <typename Open, typename Start>
auto handToDevice(SpeechQueue& queue, Open open, Start start) {
    auto result = open();
    if (result != 0)
        return result;
    queue.setState(SpeechQueue::State::deviceOpen);
    result = start();
    queue.setState(result == 0 ? SpeechQueue::State::playing : SpeechQueue::State::idle);
    return result;
}

} // namespace kavel::speech
