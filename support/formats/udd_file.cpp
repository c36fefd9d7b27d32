// Reader and writer of the phrase file.
#include "support/formats/udd_file.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

// Version 2: the count of entries, the size of the body and the signature; then key, separator,
// phrase and NUL for each entry.
constexpr std::string_view v2Signature = "\x1ATRANSMUT V2.0";
constexpr std::size_t v2SignatureOffset = 8;

// Version 1: a header and records of one size, each a key field and a phrase field.
constexpr std::string_view v1Signature = "\x1ATRANSMUT V1.0";
constexpr std::size_t v1RecordSize = 62;

UddEntry splitEntry(std::string_view text, char separator) {
    const std::size_t keySize = std::min(text.find(separator), text.size());
    return {std::string(cutBetweenChars(text.substr(0, keySize), UddEntry::maxKeySize)),
            std::string(text.substr(std::min(keySize + 1, text.size())))};
}

std::optional<UddFile> parseV2(ByteView bytes, char separator) {
    ByteReader in(bytes);
    const std::uint32_t count = in.u32();
    const std::uint32_t bodySize = in.u32();
    in.bytes(v2Signature.size());
    std::string_view body = in.text(bodySize);
    if (!in.ok())
        return std::nullopt;
    UddFile file;
    while (!body.empty() && file.entries.size() < count) {
        const std::string_view entry = body.substr(0, body.find('\0'));
        file.entries.push_back(splitEntry(entry, separator));
        body.remove_prefix(std::min(entry.size() + 1, body.size()));
    }
    return file;
}

std::string readV1Field(ByteReader& in, std::size_t size) {
    const std::string_view text = textInField(in.text(size).data(), size);
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

UddFile parseV1(ByteView bytes) {
    ByteReader in(bytes);
    in.bytes(v1RecordSize);
    UddFile file;
    while (in.remaining() >= v1RecordSize) {
        std::string key = readV1Field(in, UddEntry::maxKeySize);
        file.entries.push_back({std::move(key), readV1Field(in, v1RecordSize - UddEntry::maxKeySize)});
    }
    return file;
}

} // namespace

UddVersion UddFile::versionOf(ByteView bytes) {
    const std::string_view text = asText(bytes);
    if (text.size() >= v2SignatureOffset + v2Signature.size()) {
        const std::string_view signature = text.substr(v2SignatureOffset, v2Signature.size());
        if (signature.starts_with(v2Signature.substr(0, v2Signature.size() - 1)))
            return signature == v2Signature ? UddVersion::v2 : UddVersion::laterV2;
    }
    return text.starts_with(v1Signature) ? UddVersion::v1 : UddVersion::unknown;
}

char UddFile::separatorOf(std::string_view path) {
    return toUpperAscii(path).find(".SDD") != std::string::npos ? '\t' : ' ';
}

std::optional<UddFile> UddFile::parse(ByteView bytes, char separator) {
    return versionOf(bytes) == UddVersion::v2 ? parseV2(bytes, separator) : std::nullopt;
}

std::optional<UddFile> UddFile::parseAnyVersion(ByteView bytes, char separator) {
    switch (versionOf(bytes)) {
    case UddVersion::v1:
        return parseV1(bytes);
    case UddVersion::v2:
    case UddVersion::laterV2:
        return parseV2(bytes, separator);
    default:
        return std::nullopt;
    }
}

Bytes UddFile::serialize(char separator) const {
    std::string body;
    for (const UddEntry& entry : entries)
        body.append(entry.key).append(1, separator).append(entry.phrase).append(1, '\0');
    ByteWriter out;
    out.u32(entries.size());
    out.u32(body.size());
    out.text(v2Signature);
    out.text(body);
    return out.take();
}

} // namespace kavel
