// Timing, and printing the figures.
#pragma once

#include <functional>
#include <vector>

namespace kavel::bench {

double secondsFor(const std::function<void()>& work);

// The sample that 99 in 100 do not exceed.
double p99(std::vector<double> samples);

void printFigure(const char* name, double value);
// Also says so on the error stream when the value lies above its bound. Answers whether it lies within.
bool printFigure(const char* name, double value, double bound);

} // namespace kavel::bench
