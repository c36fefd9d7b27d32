// Reading, writing and searching the idiom file.
#include "support/formats/idiom_file.h"

#include "support/formats/scramble.h"

#include <algorithm>

namespace kavel {

std::optional<IdiomFile> IdiomFile::parse(ByteView bytes) {
    ByteReader in(bytes);
    const std::uint32_t count = in.u32();
    const std::uint32_t size = in.u32();
    const Bytes data = scrambled(in.bytes(size));
    if (!in.ok())
        return std::nullopt;
    IdiomFile file;
    for (std::string_view rest = asText(data); !rest.empty() && file.phrases.size() < count;) {
        const std::string& phrase = file.phrases.emplace_back(rest.substr(0, rest.find('\0')));
        rest.remove_prefix(std::min(phrase.size() + 1, rest.size()));
    }
    // The search needs the order, and the user may have made the file with another tool.
    if (!std::ranges::is_sorted(file.phrases))
        std::ranges::sort(file.phrases);
    return file;
}

Bytes IdiomFile::serialize() const {
    std::string data;
    for (const std::string& phrase : phrases)
        data.append(phrase).push_back('\0');
    ByteWriter out;
    out.u32(phrases.size());
    out.u32(data.size());
    out.bytes(scrambled(asBytes(data)));
    return out.take();
}

std::span<const std::string> IdiomFile::startingWith(Big5Char character) const {
    return std::ranges::equal_range(phrases, character, {},
                                    [](const std::string& phrase) { return Big5Char::at(phrase); });
}

} // namespace kavel
