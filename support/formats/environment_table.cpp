// The reader and the writer of ENV.TAB.
#include "support/formats/environment_table.h"

#include <algorithm>

namespace kavel {
namespace {

// An entry is the parent, then the offset of the names with the length of the English one above it.
// One more entry closes the list, so that the last Chinese name has an end.
constexpr std::size_t entrySize = 3;
constexpr int offsetBits = 12;
constexpr std::size_t offsetMask = (1 << offsetBits) - 1;

struct Head {
    std::size_t count;
    std::string_view assignments;
    Stamp stamp;
    std::size_t bodySize;

    explicit Head(ByteReader& in)
        : count(in.u8()), assignments(in.text(sizeof environment::assignments)), stamp(in.u32()),
          bodySize(in.u16()) {}
};

} // namespace

std::optional<Stamp> environment::loadHead(ByteView bytes) {
    ByteReader in(bytes);
    const Head head(in);
    return in.ok() ? std::optional(head.stamp) : std::nullopt;
}

std::optional<environment> environment::parse(ByteView bytes) {
    ByteReader in(bytes);
    const Head head(in);
    ByteReader body(in.bytes(head.bodySize));
    ByteReader entries(body.bytes((head.count + 1) * entrySize));
    const std::string_view text = body.text(body.remaining());
    if (!body.ok())
        return std::nullopt;

    environment table;
    table.stamp = head.stamp;
    std::ranges::copy(head.assignments, table.assignments.begin());
    int parent = entries.u8();
    std::size_t place = entries.u16();
    for (std::size_t i = 0; i < head.count; ++i) {
        const int nextParent = entries.u8();
        const std::size_t nextPlace = entries.u16();
        const std::size_t english = place & offsetMask;
        const std::size_t chinese = english + (place >> offsetBits);
        const std::size_t end = nextPlace & offsetMask;
        if (chinese > end || end > text.size())
            return std::nullopt;
        table.add(parent, {std::string(text.substr(english, chinese - english)),
                           std::string(text.substr(chinese, end - chinese))});
        parent = nextParent;
        place = nextPlace;
    }
    return table.isWellOrdered() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes environment::serialize() const {
    ByteWriter body;
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        body.u8(parents[i]);
        body.u16(names[i].english.size() << offsetBits | text.size());
        text += names[i].english + names[i].chinese;
    }
    body.u8(0);
    body.u16(text.size());
    body.text(text);

    ByteWriter out;
    out.u8(names.size());
    out.bytes(std::as_bytes(std::span(assignments)));
    out.u32(stamp);
    out.u16(body.size());
    out.bytes(body.take());
    return out.take();
}

int environment::add(int parent, Names itsNames) {
    parents.push_back(static_cast<std::uint8_t>(parent));
    names.push_back(std::move(itsNames));
    return count();
}

int environment::assignment(int position) const {
    return position >= 0 && position < std::ssize(assignments) ? assignments[position] : 0;
}

std::string_view environment::getEnvEngName(int env) const {
    return env >= 1 && env <= count() ? names[env - 1].english : std::string_view();
}

std::string_view environment::getEnvChiName(int env) const {
    return env >= 1 && env <= count() ? names[env - 1].chinese : std::string_view();
}

} // namespace kavel
