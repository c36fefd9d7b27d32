// Types the corpus into an edit control of its own, through the IME module and the control centre.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "support/protocol/centre_client.h"
#include "support/text/zhuyin_keys.h"
#include "tests/driver/typing.h"

#include <psapi.h>

#include <ranges>
#include <stdexcept>

using namespace kavel;
using namespace kavel::bench;

namespace {

constexpr std::size_t clausesToType = 100;
constexpr double msPerSecond = 1000;
constexpr double bytesPerMb = 1024 * 1024;

std::string keysOf(const Clause& clause) {
    std::string keys;
    for (const Pcode14 syllable : clause.syllables)
        keys += zhuyinToKeys(zhuyinText(syllable)) + (syllable.tone() == Tone::first ? " " : "");
    return keys + '\n';
}

// Adds how long each waiting key takes, from its translation to the pad's having been painted.
void timeWaitingKeys(std::vector<double>& milliseconds) {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        const double seconds = secondsFor([&] {
            TranslateMessage(&message);
            UpdateWindow(FindWindowW(padWindowClass, nullptr));
        });
        if (message.message == WM_KEYDOWN && message.wParam == VK_PROCESSKEY)
            milliseconds.push_back(seconds * msPerSecond);
        DispatchMessageW(&message);
    }
}

double centrePrivateBytes() {
    DWORD id = 0;
    GetWindowThreadProcessId(findCentre(), &id);
    const OwnedHandle centre(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(centre.get(), &counters, sizeof counters))
        throw std::runtime_error("the control centre cannot be measured");
    return static_cast<double>(counters.PagefileUsage);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Clause> corpus = readCorpus(argc, argv);
    test::useKavelKeyboard();
    const OwnedWindow edit(CreateWindowW(L"Edit", nullptr,
                                         WS_POPUP | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 600,
                                         400, nullptr, nullptr, nullptr, nullptr));

    const double coldStart = secondsFor([&] {
        test::activate(edit.get());
        test::type("su3cl3\n");
        if (!test::eventually([&] { return test::textOf(edit.get()).starts_with(L"你好"); }))
            throw std::runtime_error("no text arrives");
    });

    std::vector<double> roundTrips;
    for (const Clause& clause : corpus | std::views::take(clausesToType)) {
        for (const char key : keysOf(clause)) {
            test::type({&key, 1});
            timeWaitingKeys(roundTrips);
        }
    }
    printFigure("key_round_trip_p99_ms", p99(roundTrips));
    printFigure("first_key_ms", coldStart * msPerSecond);
    printFigure("centre_private_mb", centrePrivateBytes() / bytesPerMb);
    test::quitCentre();
}
