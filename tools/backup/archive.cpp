// The ustar format, and gzip through zlib.
#include "tools/backup/archive.h"

#include "support/text/big5.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kavel {
namespace {

constexpr std::size_t blockSize = 512;
constexpr std::size_t maxUnpackedSize = 256 << 20;
constexpr int gzipWindowBits = MAX_WBITS + 16;

struct TarHeader {
    char name[100];
    char mode[8];
    char owner[8];
    char group[8];
    char size[12];
    char time[12];
    char checksum[8];
    char type;
    char linkTarget[100];
    char magic[6];
    char version[2];
    char unused[80];
    char prefix[155];
    char padding[12];
};
static_assert(sizeof(TarHeader) == blockSize);

constexpr char fileType = '0';
constexpr char folderType = '5';

std::size_t paddingAfter(std::size_t size) {
    return (blockSize - size % blockSize) % blockSize;
}

template <std::size_t width>
void setOctal(char (&field)[width], std::uint64_t value) {
    field[width - 1] = '\0';
    for (std::size_t i = width - 1; i-- > 0; value /= 8)
        field[i] = static_cast<char>('0' + value % 8);
}

template <std::size_t width>
std::optional<std::size_t> octalOf(const char (&field)[width]) {
    const std::string_view digits = trimBlanks(textInField(field, width));
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 8);
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

std::size_t checksumOf(TarHeader header) {
    std::ranges::fill(header.checksum, ' ');
    std::size_t sum = 0;
    for (const std::byte byte : std::as_bytes(std::span(&header, 1)))
        sum += std::to_integer<std::size_t>(byte);
    return sum;
}

std::string nameOf(const TarHeader& header) {
    const std::string name(textInField(header.name, sizeof header.name));
    const bool hasPrefix = textInField(header.magic, sizeof header.magic) == "ustar" && header.prefix[0];
    return hasPrefix ? std::string(textInField(header.prefix, sizeof header.prefix)) + '/' + name : name;
}

// Runs an initialised stream over the input to its end.
std::optional<Bytes> pump(z_stream& stream, ByteView input, int (*step)(z_streamp, int),
                          int (*end)(z_streamp)) {
    constexpr std::size_t growth = 64 << 10;
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    int status = Z_OK;
    while ((status == Z_OK || (status == Z_BUF_ERROR && stream.avail_out == 0)) &&
           output.size() < maxUnpackedSize) {
        output.resize(stream.total_out + growth);
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + stream.total_out);
        stream.avail_out = growth;
        status = step(&stream, Z_FINISH);
    }
    output.resize(stream.total_out);
    end(&stream);
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

std::optional<Bytes> gzip(ByteView plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    return pump(stream, plain, deflate, deflateEnd);
}

std::optional<Bytes> gunzip(ByteView packed) {
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        return std::nullopt;
    return pump(stream, packed, inflate, inflateEnd);
}

std::optional<std::vector<ArchiveMember>> readTar(ByteView tar) {
    std::vector<ArchiveMember> members;
    for (ByteReader in(tar); in.ok() && in.canRead(1, blockSize);) {
        const ByteView block = in.bytes(blockSize);
        if (std::ranges::count(block, std::byte{0}) == blockSize)
            return members;
        TarHeader header;
        std::memcpy(&header, block.data(), blockSize);
        const std::optional<std::size_t> size = octalOf(header.size);
        const bool isFile = header.type == fileType || header.type == '\0';
        if (!size || octalOf(header.checksum) != checksumOf(header) || !(isFile || header.type == folderType))
            break;
        const ByteView contents = in.bytes(*size);
        in.bytes(paddingAfter(*size));
        if (isFile)
            members.push_back({nameOf(header), {contents.begin(), contents.end()}});
    }
    return std::nullopt;
}

} // namespace

std::optional<Bytes> packArchive(const std::vector<ArchiveMember>& members, std::time_t time) {
    ByteWriter out;
    for (const auto& [name, contents] : members) {
        TarHeader header{};
        if (name.size() > sizeof header.name)
            return std::nullopt;
        std::ranges::copy(name, header.name);
        setOctal(header.mode, 0644);
        setOctal(header.owner, 0);
        setOctal(header.group, 0);
        setOctal(header.size, contents.size());
        setOctal(header.time, static_cast<std::uint64_t>(time));
        header.type = fileType;
        std::ranges::copy("ustar", header.magic);
        std::ranges::fill(header.version, '0');
        setOctal(header.checksum, checksumOf(header));
        out.bytes(std::as_bytes(std::span(&header, 1)));
        out.bytes(contents);
        out.zeros(paddingAfter(contents.size()));
    }
    out.zeros(2 * blockSize);
    return gzip(out.take());
}

std::optional<std::vector<ArchiveMember>> unpackArchive(ByteView archive) {
    if (!asText(archive).starts_with("\x1F\x8B"))
        return readTar(archive);
    const std::optional<Bytes> tar = gunzip(archive);
    return tar ? readTar(*tar) : std::nullopt;
}

} // namespace kavel
