// Timing, and printing the figures.
#pragma once

#include <functional>
#include <vector>

namespace kavel::bench {

double secondsFor(const std::function<void()>& work);

// The sample that 99 in 100 do not exceed.
double p99(std::vector<double> samples);

void printFigure(const char* name, double value);

} // namespace kavel::bench
