// Whole files, read at once and replaced at once.
#pragma once

#include "support/io/bytes.h"

#include <optional>
#include <string>

namespace kavel {

bool fileExists(const std::string& path);

// Nothing when the file cannot be opened or read to its end.
std::optional<Bytes> readFile(const std::string& path);

// For a file that will be saved over: empty when there is none yet, and nothing when it is there and
// cannot be read.
std::optional<Bytes> readIfThere(const std::string& path);

enum class Backup { none, tilde };

// Writes beside the file and then swaps the two, so that a failure or a crash at any point leaves
// either the old contents or the new. Backup::tilde keeps the old ones under backupPathOf(path).
[[nodiscard]] bool replaceFile(const std::string& path, ByteView contents, Backup backup = Backup::none);
// The same, when the file still holds `expected` once the new contents are on disk; fails and leaves it
// otherwise. So another program's change meets only the last moment, and the caller may read it again.
[[nodiscard]] bool replaceFileHolding(const std::string& path, std::optional<ByteView> expected,
                                      ByteView contents, Backup backup);

// Where replaceFile writes the new contents of the file before they take its place.
std::string draftPathOf(const std::string& path);
// A save that was cut short, by a kill or a power cut, leaves its draft behind. This clears the drafts
// of the file and of its tilde backup; a draft that is open for writing stays.
void removeLeftDrafts(const std::string& path);

// Creates the file when it is missing.
[[nodiscard]] bool appendToFile(const std::string& path, ByteView contents);

// Takes the place of a file that is there.
[[nodiscard]] bool moveFile(const std::string& from, const std::string& to);

// True when the file is gone, or never was.
bool removeFile(const std::string& path);

} // namespace kavel
