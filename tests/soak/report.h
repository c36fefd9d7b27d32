// What the soak has done and found.
#pragma once

#include <array>
#include <deque>
#include <string>

namespace kavel::soak {

enum class Count {
    events,
    kills,
    killsInSave,
    programsClosed,
    linesChecked,
    passagesChecked,
    filesChecked,
    // The rest are faults.
    crashes,
    hangs,
    wrongTexts,
    damagedFiles,
    leaks,
    busyWhenIdle,
    end,
};

class Report {
public:
    void add(Count count) { ++counts_[static_cast<std::size_t>(count)]; }
    int operator[](Count count) const { return counts_[static_cast<std::size_t>(count)]; }

    // The latest steps are told with a fault.
    void step(std::string what);
    void fault(Count kind, const std::string& what);
    int faults() const;

    void showProgress();
    void print() const;

private:
    std::array<int, static_cast<std::size_t>(Count::end)> counts_{};
    std::deque<std::string> steps_;
    int shown_ = 0;
};

} // namespace kavel::soak
