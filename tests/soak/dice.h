// The soak's one source of chance.
#pragma once

#include <iterator>
#include <random>

namespace kavel::soak {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Both ends are possible.
    int between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    auto pick(const auto& choices) { return choices[engine_() % std::size(choices)]; }

private:
    std::mt19937 engine_;
};

} // namespace kavel::soak
