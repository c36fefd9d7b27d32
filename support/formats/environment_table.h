// ENV.TAB: the tree of environments, the kinds of text that a grammar rule can be limited to.
#pragma once

#include "support/formats/parent_tree.h"
#include "support/formats/stamp.h"

#include <array>
#include <optional>
#include <string>

namespace kavel {

struct environment : ParentTree {
    static constexpr const char* fileName = "ENV.TAB";

    struct Names {
        std::string english; // at most 15 bytes
        std::string chinese;
    };

    Stamp stamp = 0;
    std::array<std::uint8_t, 8> assignments{}; // the environment behind each position of the settings
    std::vector<Names> names;                  // of environments 1, 2, ...

    // The stamp, when the file has a whole head.
    static std::optional<Stamp> loadHead(ByteView bytes);
    static std::optional<environment> parse(ByteView bytes);
    Bytes serialize() const;

    // Returns the new environment's number.
    int add(int parent, Names itsNames);

    // Each of these gives 0 or empty text for what the table lacks.
    int assignment(int position) const;
    std::string_view getEnvEngName(int env) const;
    std::string_view getEnvChiName(int env) const;
};

} // namespace kavel
