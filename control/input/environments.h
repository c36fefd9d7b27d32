// Which of the engine's conversion contexts the user has chosen.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kavel {

// The places in the engine's list of conversion contexts.
inline constexpr int environmentCount = 8;

struct EnvironmentChoice {
    std::vector<int> chosen; // by the engine's numbers for them
    std::vector<int> dropped;
};

// The setting Env names places in the list, "0, 3, "; `assigned` holds the context at each place.
// A context that the setting does not name is dropped, so that one taken out of it goes at once.
EnvironmentChoice chooseEnvironments(std::string_view setting,
                                     std::span<const int, environmentCount> assigned);

} // namespace kavel
