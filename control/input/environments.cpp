// Reading the list of chosen conversion contexts.
#include "control/input/environments.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kavel {

EnvironmentChoice chooseEnvironments(std::string_view setting,
                                     std::span<const int, environmentCount> assigned) {
    EnvironmentChoice choice;
    const std::string list(setting);
    for (const char* rest = list.c_str(); *rest != '\0';) {
        char* end = nullptr;
        const long place = std::strtol(rest, &end, 10);
        if (end != rest && place >= 0 && place < environmentCount &&
            std::ranges::count(choice.chosen, assigned[place]) == 0)
            choice.chosen.push_back(assigned[place]);
        rest = end != rest ? end : rest + 1;
    }
    for (const int context : assigned) {
        if (std::ranges::count(choice.chosen, context) == 0 &&
            std::ranges::count(choice.dropped, context) == 0)
            choice.dropped.push_back(context);
    }
    return choice;
}

} // namespace kavel
