// The scrambling by position that some table files carry.
#pragma once

#include "support/io/bytes.h"

namespace kavel {

// It is its own inverse.
inline Bytes scrambled(ByteView bytes) {
    Bytes result(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] ^= static_cast<std::byte>(i ^ i >> 16);
    return result;
}

} // namespace kavel
