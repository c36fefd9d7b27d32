// The backup archive: a tar file compressed with gzip.
#pragma once

#include "support/io/bytes.h"

#include <ctime>
#include <optional>
#include <string>

namespace kavel {

struct ArchiveMember {
    std::string name; // with forward slashes
    Bytes contents;
};

// Nothing when a name is longer than the format's 100 bytes.
std::optional<Bytes> packArchive(const std::vector<ArchiveMember>& members, std::time_t time);

// The files of an archive, compressed or not. Nothing when it is cut or damaged, or holds anything
// but files and folders.
std::optional<std::vector<ArchiveMember>> unpackArchive(ByteView archive);

} // namespace kavel
