// Reading Wine's tables of handles.
#include "tests/soak/usage.h"

#include "support/win/handles.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace kavel::soak {
namespace {

template <typename Item>
void readFrom(HANDLE process, const void* address, std::span<Item> items) {
    ReadProcessMemory(process, address, items.data(), items.size_bytes(), nullptr);
}

} // namespace

double privateMegabytes(HANDLE process) {
    constexpr double bytesPerMb = 1024 * 1024;
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    return static_cast<double>(counters.PagefileUsage) / bytesPerMb;
}

// Under Wine each process has a table of its own, to which its environment block points.
double gdiHandles(HANDLE process) {
    struct Entry {
        std::byte object[14];
        std::uint8_t type; // 0 while it is free
        std::byte rest[9];
    };
    constexpr std::size_t tableSize = 0x10000;
    constexpr std::size_t tableField = 0xF8;

    PROCESS_BASIC_INFORMATION basics{};
    NtQueryInformationProcess(process, ProcessBasicInformation, &basics, sizeof basics, nullptr);
    const void* table = nullptr;
    readFrom(process, reinterpret_cast<std::byte*>(basics.PebBaseAddress) + tableField, std::span(&table, 1));
    std::vector<Entry> entries(tableSize);
    readFrom(process, table, std::span(entries));
    return static_cast<double>(std::ranges::count_if(entries, &Entry::type));
}

// Free places are handed out before the table grows, the last one freed first. So once a far place
// is ours, every place before it is taken: by us or by the others.
double userHandles(HANDLE) {
    constexpr int farPlace = 5000;
    constexpr int firstHandle = 0x20;
    std::vector<OwnedMenu> fillers;
    int place = 0;
    while (place < farPlace && fillers.emplace_back(CreateMenu()))
        place = (LOWORD(fillers.back().get()) - firstHandle) / 2;
    const int others = place + 1 - static_cast<int>(fillers.size());
    while (!fillers.empty())
        fillers.pop_back();
    return others;
}

double kernelHandles(HANDLE process) {
    struct Entry {
        ULONG processId;
        std::byte rest[20];
    };
    struct Table {
        ULONG count;
        alignas(void*) Entry entries[0x10000];
    };
    const auto table = std::make_unique<Table>();
    NtQuerySystemInformation(SystemHandleInformation, table.get(), sizeof(Table), nullptr);
    return static_cast<double>(std::ranges::count(std::span(table->entries, table->count),
                                                  GetProcessId(process), &Entry::processId));
}

double processorSeconds(HANDLE process) {
    constexpr double ticksPerSecond = 1e7;
    FILETIME created, ended, kernel{}, user{};
    GetProcessTimes(process, &created, &ended, &kernel, &user);
    return static_cast<double>(std::bit_cast<std::uint64_t>(kernel) + std::bit_cast<std::uint64_t>(user)) /
           ticksPerSecond;
}

bool countersWork() {
    const HANDLE self = GetCurrentProcess();
    const auto rises = [&](double (*count)(HANDLE), auto make) {
        const auto first = make(); // which may set more up
        const double before = count(self);
        const auto second = make();
        return count(self) > before;
    };
    return rises(gdiHandles, [] { return OwnedBrush(CreateSolidBrush(0)); }) &&
           rises(userHandles, [] { return OwnedMenu(CreateMenu()); }) &&
           rises(kernelHandles, [] { return OwnedHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr)); });
}

} // namespace kavel::soak
