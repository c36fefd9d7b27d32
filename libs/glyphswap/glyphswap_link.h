// glyphswap.dll for the programs that load it by name and can do without it.
#pragma once

#include "libs/glyphswap/glyphswap.h"
#include "support/win/handles.h"

#include <optional>
#include <string>

namespace kavel {

class GlyphswapLink {
public:
    GlyphswapLink();

    // Nothing when the library is missing.
    std::optional<std::string> toGb(std::string_view big5) const;
    std::optional<std::string> toBig5(std::string_view gb) const;

private:
    OwnedLibrary library_;
    decltype(Big5toGB)* toGb_ = nullptr;
    decltype(GBtoBig5)* toBig5_ = nullptr;
};

} // namespace kavel
