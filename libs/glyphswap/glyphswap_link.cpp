// Binding the three exports of glyphswap.dll.
#include "libs/glyphswap/glyphswap_link.h"

#include "support/win/install_folder.h"
#include "support/win/module.h"

namespace kavel {
namespace {

std::optional<std::string> convertWith(decltype(Big5toGB)* convert, std::string_view text) {
    if (!convert)
        return std::nullopt;
    std::string converted(text.size(), '\0');
    convert(std::string(text).c_str(), converted.data());
    return converted;
}

} // namespace

GlyphswapLink::GlyphswapLink() : library_(loadUtilsLibrary("glyphswap.DLL")) {
    auto* init = findExport<decltype(ConvtInit)>(library_.get(), "ConvtInit");
    auto* toGb = findExport<decltype(Big5toGB)>(library_.get(), "Big5toGB");
    auto* toBig5 = findExport<decltype(GBtoBig5)>(library_.get(), "GBtoBig5");
    if (!init || !toGb || !toBig5)
        return;
    init();
    toGb_ = toGb;
    toBig5_ = toBig5;
}

std::optional<std::string> GlyphswapLink::toGb(std::string_view big5) const {
    return convertWith(toGb_, big5);
}

std::optional<std::string> GlyphswapLink::toBig5(std::string_view gb) const {
    return convertWith(toBig5_, gb);
}

} // namespace kavel
