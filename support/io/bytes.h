// Reading and writing the little-endian fields of a file image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavel {

using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;

inline ByteView asBytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A read past the end gives zeros or nothing and fails the reader for good, so a parser reads a
// run of fields and asks ok() once. Check a count with canRead() before allocating for it.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t remaining() const { return rest_.size(); }
    bool canRead(std::size_t count, std::size_t sizeOfEach) const {
        return count <= remaining() / sizeOfEach;
    }

    ByteView bytes(std::size_t size) {
        if (size > remaining()) {
            ok_ = false;
            rest_ = {};
            return {};
        }
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }
    std::string_view text(std::size_t size) { return asText(bytes(size)); }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }

private:
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        int shift = 0;
        for (const std::byte byte : bytes(size)) {
            value |= std::to_integer<std::uint32_t>(byte) << shift;
            shift += 8;
        }
        return value;
    }

    ByteView rest_;
    bool ok_ = true;
};

// Each number is written as its low bytes; the caller has checked that it fits.
class ByteWriter {
public:
    std::size_t size() const { return bytes_.size(); }
    Bytes take() { return std::move(bytes_); }

    void bytes(ByteView more) {
        for (const std::byte byte : more)
            bytes_.push_back(byte);
    }
    void text(std::string_view more) { bytes(asBytes(more)); }
    void zeros(std::size_t count) { bytes_.resize(size() + count); }
    // A text of at most `width` bytes, filled up with NULs.
    void field(std::string_view more, std::size_t width) {
        more = more.substr(0, width);
        text(more);
        zeros(width - more.size());
    }

    void u8(std::size_t value) { number(value, 1); }
    void u16(std::size_t value) { number(value, 2); }
    void u32(std::size_t value) { number(value, 4); }

private:
    void number(std::size_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::byte>(value >> 8 * i));
    }

    Bytes bytes_;
};

} // namespace kavel
