// Queueing syllables and gathering a group of them.
#include "control/voice/voice_queue.h"

#include <algorithm>

namespace kavel {
namespace {

// Characters that were typed while another was being said are caught up with in one buffer.
constexpr std::size_t singlesPerBuffer = 5;
constexpr int dropsPutUpWith = 11;

} // namespace

bool voiceQueue::add(std::span<const Pcode14> codes, const VoiceFiles& files) {
    const std::size_t start = waiting_.size();
    for (const Pcode14 code : codes) {
        const std::optional<int> row = files.find(maleVoice, code);
        if (row && waiting_.size() < capacity)
            waiting_.push_back({*row, 0});
        else if (row)
            ++dropped_;
    }
    for (std::size_t i = start; i < waiting_.size(); ++i)
        waiting_[i].leftInGroup = waiting_.size() - i;

    if (dropped_ <= dropsPutUpWith)
        return false;
    dropped_ = 0;
    return true;
}

voiceQueue::Group voiceQueue::nextGroup(const VoiceFiles& files) const {
    Group group;
    if (isEmpty())
        return group;
    const std::size_t size =
        waiting_[0].leftInGroup > 1 ? waiting_[0].leftInGroup : std::min(waiting_.size(), singlesPerBuffer);
    for (; group.syllables < size; ++group.syllables) {
        const int row = waiting_[group.syllables].row;
        const std::size_t length = std::min(files.lengthOf(row), bufferSize);
        if (group.samples.size() + length > bufferSize)
            break;
        files.read(row, length, group.samples);
    }
    return group;
}

void voiceQueue::remove(const Group& group) {
    for (std::size_t i = 0; i < group.syllables && !isEmpty(); ++i)
        waiting_.pop_front();
}

} // namespace kavel
