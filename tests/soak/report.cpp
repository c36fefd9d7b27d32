// Counting, and telling of faults.
#include "tests/soak/report.h"

#include "tests/driver/desktop.h"

#include <cstdio>
#include <numeric>

namespace kavel::soak {
namespace {

constexpr std::size_t stepsKept = 25;

constexpr const char* names[] = {
    "events",           "kills",         "kills_in_save", "programs_closed", "lines_checked",
    "passages_checked", "files_checked", "crashes",       "hangs",           "wrong_texts",
    "damaged_files",    "leaks",         "busy_when_idle"};
static_assert(std::size(names) == static_cast<std::size_t>(Count::end));

} // namespace

void Report::step(std::string what) {
    steps_.push_back(std::move(what));
    if (steps_.size() > stepsKept)
        steps_.pop_front();
}

void Report::fault(Count kind, const std::string& what) {
    add(kind);
    const int event = (*this)[Count::events];
    std::fprintf(stderr, "At event %d: %s\n", event, what.c_str());
    for (const std::string& step : steps_)
        std::fprintf(stderr, "    %s\n", step.c_str());
    std::fflush(stderr);
    steps_.clear();
    test::screenshot("soak-" + std::to_string(event));
}

int Report::faults() const {
    return std::accumulate(counts_.begin() + static_cast<int>(Count::crashes), counts_.end(), 0);
}

void Report::showProgress() {
    constexpr int eventsPerNote = 2000;
    if ((*this)[Count::events] < shown_ + eventsPerNote)
        return;
    shown_ += eventsPerNote;
    std::fprintf(stderr, "%d events\n", shown_);
    std::fflush(stderr);
}

void Report::print() const {
    for (std::size_t i = 0; i < counts_.size(); ++i)
        std::printf("%s %d\n", names[i], counts_[i]);
}

} // namespace kavel::soak
