// The characters of a reading, grouped by their number of strokes.
#pragma once

#include "control/input/input_line.h"
#include "support/formats/stroke_table.h"

#include <span>

namespace kavel {

// The values of the setting QuillonFilter: the common characters of Big5, or all of them.
enum class StrokeBase { standard, mixed };

class StrokeLookup {
public:
    // Reads the table unless it has been read. False when it is missing or damaged.
    bool init(const std::string& path);
    void setMode(StrokeBase base) { base_ = base; }

    // Group i holds the characters of i + 1 strokes.
    using Groups = std::vector<std::vector<Big5Char>>;
    Groups lookup(Pcode14 reading) const;

private:
    std::optional<StrokeTable> table_;
    StrokeBase base_ = StrokeBase::mixed;
};

// The answer of a stroke library: the codes of the groups one after another, and the count of each
// group (group i of i + 1 strokes) up to the first negative one. Counts beyond the codes are cut short.
StrokeLookup::Groups groupsOfCodes(std::span<const std::uint16_t> codes,
                                   std::span<const std::int16_t> counts);

// Each group in rows that need no scrolling. The first row of a group, and of a page, has a heading.
std::vector<CandidateRow> strokeRows(const StrokeLookup::Groups& groups, Pcode14 reading);

} // namespace kavel
