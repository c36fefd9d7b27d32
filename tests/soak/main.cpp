// soak [EVENTS [SEED]]: the control centre has many short lives, then one long one in which it must not
// grow, and is then left alone.
#include "support/protocol/centre_client.h"
#include "tests/soak/checks.h"
#include "tests/soak/usage.h"

#include <cstdio>
#include <cstdlib>

using namespace kavel;
using namespace kavel::soak;

namespace {

constexpr int defaultEvents = 100'000;
constexpr int mostFaults = 20;

// The mean number of gestures between two of each.
constexpr int gesturesPerLine = 25;
constexpr int gesturesPerPassage = 250;
constexpr int gesturesPerKill = 200;

struct Gauge {
    const char* name;
    double (*read)(HANDLE);
    double allowance; // for what is loaded at its first use, and for what happens to be showing
};

constexpr Gauge gauges[] = {
    {"centre_private_mb", privateMegabytes, 8},
    {"centre_gdi_handles", gdiHandles, 40},
    {"centre_kernel_handles", kernelHandles, 20},
    {"user_handles", userHandles, 40},
};

enum class Kills { none, some };

void playUntil(User& user, int events, Kills kills) {
    while (user.report[Count::events] < events && user.report.faults() < mostFaults) {
        try {
            user.report.showProgress();
            makeGesture(user);
            if (user.dice.oneIn(gesturesPerLine))
                checkLine(user);
            if (user.dice.oneIn(gesturesPerPassage))
                checkPassage(user);
            if (kills == Kills::some && user.dice.oneIn(gesturesPerKill))
                checkCrash(user);
        } catch (const Breakdown& breakdown) {
            user.report.fault(breakdown.kind, breakdown.what());
            checkCrash(user);
        }
    }
}

std::vector<double> readGauges(User& user) {
    checkLine(user);
    std::vector<double> readings;
    for (const Gauge& gauge : gauges)
        readings.push_back(gauge.read(user.desk.centre()));
    return readings;
}

void checkLongLife(User& user, int warmedUp, int end) {
    playUntil(user, warmedUp, Kills::none);
    const std::vector<double> before = readGauges(user);
    playUntil(user, end, Kills::none);
    const std::vector<double> after = readGauges(user);
    for (std::size_t i = 0; i < std::size(gauges); ++i) {
        const char* name = gauges[i].name;
        std::printf("%s_before %.0f\n%s_after %.0f\n", name, before[i], name, after[i]);
        if (after[i] > before[i] + gauges[i].allowance)
            user.report.fault(Count::leaks, name + std::string(" has grown"));
    }
}

void checkIdle(User& user) {
    constexpr DWORD calmingMs = 6000; // until what was learned has been saved
    constexpr DWORD idleSeconds = 20;
    constexpr double noticeablePercent = 0.5;
    sendCommand(Command::stopSpeech);
    Sleep(calmingMs);
    const double before = processorSeconds(user.desk.centre());
    Sleep(idleSeconds * 1000);
    const double percent = 100 * (processorSeconds(user.desk.centre()) - before) / idleSeconds;
    std::printf("centre_processor_seconds %.1f\nidle_processor_percent %.2f\n", before, percent);
    if (percent > noticeablePercent)
        user.report.fault(Count::busyWhenIdle, "the idle control centre uses the processor");
}

} // namespace

int main(int argc, char** argv) {
    const int events = argc > 1 ? std::atoi(argv[1]) : defaultEvents;
    const unsigned seed = argc > 2 ? std::atoi(argv[2]) : 1;
    if (events <= 0) {
        std::fputs("usage: scripts/soak [EVENTS [SEED]]\n", stderr);
        return EXIT_FAILURE;
    }
    if (!countersWork()) {
        std::fputs("handles cannot be counted under this Wine\n", stderr);
        return EXIT_FAILURE;
    }

    const DWORD start = GetTickCount();
    User user{Dice(seed), {}};
    try {
        playUntil(user, events / 2, Kills::some);
        checkLongLife(user, events / 3 * 2, events);
        checkIdle(user);
        test::quitCentre();
        checkUserFiles(user.report);
    } catch (const std::exception& failure) {
        user.report.fault(Count::crashes, failure.what());
    }
    user.report.print();
    std::printf("seconds %lu\n", (GetTickCount() - start) / 1000);
    return user.report.faults() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
