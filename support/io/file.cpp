// Whole files, through the C library so that the same code runs in every build.
#include "support/io/file.h"

#include "support/io/path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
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

bool keepBackup(const std::string& path) {
    if (!fileExists(path))
        return true;
    const std::optional<Bytes> old = readFile(path);
    return old && replaceFile(backupPathOf(path), *old);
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
