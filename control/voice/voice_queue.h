// The syllables that wait for the control centre's own player, in the groups that are played together.
#pragma once

#include "support/voice/voice_files.h"

#include <deque>

namespace kavel {

class voiceQueue {
public:
    static constexpr std::size_t capacity = 200;
    static constexpr std::size_t bufferSize = 105000;

    // One group. Syllables without a recording are left out, and a full queue drops them. True when so
    // many have been dropped that the buffer being played should be cut off.
    bool add(std::span<const Pcode14> codes, const VoiceFiles& files);

    bool isEmpty() const { return waiting_.empty(); }

    struct Group {
        Samples samples;
        std::size_t syllables = 0;
    };
    // It stays in the queue until it is removed.
    Group nextGroup(const VoiceFiles& files) const;
    void remove(const Group& group);

private:
    struct Syllable {
        int row;
        std::size_t leftInGroup; // with this one
    };

    std::deque<Syllable> waiting_;
    int dropped_ = 0;
};

} // namespace kavel
