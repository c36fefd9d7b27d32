// Timing by the performance counter.
#include "bench/measure.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace kavel::bench {

double secondsFor(const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double p99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at((samples.size() * 99 + 99) / 100 - 1);
}

void printFigure(const char* name, double value) {
    std::printf("%s %.*f\n", name, value < 1000 ? 2 : 0, value);
}

bool printFigure(const char* name, double value, double bound) {
    printFigure(name, value);
    if (value <= bound)
        return true;
    std::fprintf(stderr, "%s lies above its bound of %.0f\n", name, bound);
    return false;
}

} // namespace kavel::bench
