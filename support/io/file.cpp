// Whole files, through the C library so that the same code runs in every build.
#include "support/io/file.h"

#include "support/io/path.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#endif

namespace kavel {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

enum class Sync { no, toDisk };

bool write(const std::string& path, const char* mode, ByteView contents, [[maybe_unused]] Sync sync) {
    File file(std::fopen(path.c_str(), mode));
    if (!file)
        return false;
    bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    written = written && std::fflush(file.get()) == 0;
#ifdef _WIN32
    written = written && (sync == Sync::no || _commit(_fileno(file.get())) == 0);
#endif
    return std::fclose(file.release()) == 0 && written;
}

// A backup that a save keeps bears, as its time, the second of the contents that it keeps with a fraction
// of our own. A file under the backup's name that lacks the mark is the user's, and a save leaves it
// alone. (Where the disk keeps no fractions of a second, the first backup is the only one.)
constexpr std::int64_t ticksPerSecond = 10'000'000; // of 100 ns
constexpr std::int64_t backupMark = 4'242'421;

#ifdef _WIN32
std::optional<std::int64_t> writeTime(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FILETIME time;
    const bool read = GetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    if (!read)
        return std::nullopt;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

bool setWriteTime(const std::string& path, std::int64_t ticks) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const auto value = static_cast<std::uint64_t>(ticks);
    const FILETIME time{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
    const bool set = SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    return set;
}
#else
std::optional<std::int64_t> writeTime(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::int64_t{status.st_mtim.tv_sec} * ticksPerSecond + status.st_mtim.tv_nsec / 100;
}

bool setWriteTime(const std::string& path, std::int64_t ticks) {
    const timespec times[] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(ticks / ticksPerSecond), static_cast<long>(ticks % ticksPerSecond * 100)}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
#endif

bool keepBackup(const std::string& path) {
    if (!fileExists(path))
        return true;
    const std::string backup = backupPathOf(path);
    if (!isKeptBackup(backup))
        return true; // a save goes ahead without one rather than lose the user's file
    const std::optional<Bytes> old = readFile(path);
    return old && writeBackup(backup, *old, writeTime(path).value_or(0));
}

} // namespace

bool fileExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::optional<Bytes> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    struct stat status;
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return std::nullopt;
    Bytes contents(static_cast<std::size_t>(status.st_size));
    if (!contents.empty() && std::fread(contents.data(), contents.size(), 1, file.get()) != 1)
        return std::nullopt;
    return contents;
}

std::optional<Bytes> readIfThere(const std::string& path) {
    return fileExists(path) ? readFile(path) : Bytes();
}

bool replaceFile(const std::string& path, ByteView contents, Backup backup) {
    return replaceFileHolding(path, std::nullopt, contents, backup);
}

bool replaceFileHolding(const std::string& path, std::optional<ByteView> expected, ByteView contents,
                        Backup backup) {
    const std::string draft = draftPathOf(path);
    const auto holdsExpected = [&] {
        const std::optional<Bytes> now = expected ? readFile(path) : std::nullopt;
        return !expected || (now && std::ranges::equal(*now, *expected));
    };
    if (write(draft, "wb", contents, Sync::toDisk) && (backup == Backup::none || keepBackup(path)) &&
        holdsExpected() && moveFile(draft, path))
        return true;
    if (fileExists(draft))
        removeFile(draft);
    return false;
}

bool isKeptBackup(const std::string& backupPath) {
    if (!fileExists(backupPath))
        return true;
    const std::optional<std::int64_t> time = writeTime(backupPath);
    return time && *time % ticksPerSecond == backupMark;
}

bool writeBackup(const std::string& backupPath, ByteView contents, std::int64_t time) {
    const std::string draft = draftPathOf(backupPath);
    if (write(draft, "wb", contents, Sync::toDisk)) {
        const std::int64_t base = time > 0 ? time : writeTime(draft).value_or(0);
        if (setWriteTime(draft, base - base % ticksPerSecond + backupMark) && moveFile(draft, backupPath))
            return true;
    }
    if (fileExists(draft))
        removeFile(draft);
    return false;
}

std::string draftPathOf(const std::string& path) {
    // A name of our own, as a user may well keep a file under the name with ".new" or ".tmp" added; and
    // no longer than those, so that a path that fits Windows' limit leaves room for its draft.
    return path + ".~kv";
}

void removeLeftDrafts(const std::string& path) {
    for (const std::string& draft : {draftPathOf(path), draftPathOf(backupPathOf(path))}) {
        if (fileExists(draft))
            removeFile(draft);
    }
}

bool appendToFile(const std::string& path, ByteView contents) {
    return write(path, "ab", contents, Sync::no);
}

bool moveFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace kavel
