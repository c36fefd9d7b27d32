// The reader and the writer of CAMN.TAB.
#include "support/formats/semantic_table.h"

#include <numeric>

namespace kavel {

semnTable semnTable::flat(std::size_t specialCount) {
    semnTable table;
    table.parents.resize(specialCount);
    table.specialClasses.resize(specialCount);
    std::iota(table.specialClasses.begin(), table.specialClasses.end(), 1);
    return table;
}

std::optional<semnTable> semnTable::parse(ByteView bytes, std::size_t specialCount) {
    ByteReader in(bytes);
    semnTable table;
    table.stamp = in.u32();
    table.version = in.u16();
    const std::size_t classCount = in.u16();
    in.u16();
    const std::string_view special = in.text(specialCount);
    const std::string_view parents = in.text(classCount);
    table.specialClasses.assign(special.begin(), special.end());
    table.parents.assign(parents.begin(), parents.end());
    if (!in.ok() || classCount > maxNodes || !table.isWellOrdered())
        return std::nullopt;
    return table;
}

Bytes semnTable::serialize() const {
    ByteWriter out;
    out.u32(stamp);
    out.u16(version);
    out.u16(parents.size());
    out.u16(0);
    out.bytes(std::as_bytes(std::span(specialClasses)));
    out.bytes(std::as_bytes(std::span(parents)));
    return out.take();
}

} // namespace kavel
