// Searching the stroke table, and laying the result out in rows.
#include "control/windows/lookup/stroke_lookup.h"

#include "control/windows/lookup/lookup_grid.h"
#include "support/io/file.h"

namespace kavel {
namespace {

// A full-width digit, as a heading of one digit is. Two of them stand an ideograph apart and read as two
// numbers, so a count of ten or more keeps its digits together.
std::string strokeHeading(std::size_t strokes) {
    constexpr std::string_view digits = "０１２３４５６７８９";
    const std::string count = std::to_string(strokes);
    if (count.size() > 1)
        return count + "劃";
    return std::string(digits.substr(2 * static_cast<std::size_t>(count[0] - '0'), 2)) + "劃";
}

} // namespace

bool StrokeLookup::init(const std::string& path) {
    if (!table_)
        if (const std::optional<Bytes> file = readFile(path))
            table_ = StrokeTable::parse(*file);
    return table_.has_value();
}

StrokeLookup::Groups StrokeLookup::lookup(Pcode14 reading) const {
    if (!table_)
        return {};
    Groups groups;
    for (const StrokeTable::Record& record : table_->records) {
        if (record.reading != reading ||
            (base_ == StrokeBase::standard && !record.character.isCommonIdeograph()))
            continue;
        groups.resize(std::max<std::size_t>(groups.size(), record.strokes));
        groups[record.strokes - 1].push_back(record.character);
    }
    return groups;
}

StrokeLookup::Groups groupsOfCodes(std::span<const std::uint16_t> codes,
                                   std::span<const std::int16_t> counts) {
    StrokeLookup::Groups groups;
    for (const std::int16_t count : counts) {
        if (count < 0)
            break;
        const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(count), codes.size());
        std::vector<Big5Char>& group = groups.emplace_back();
        for (const std::uint16_t code : codes.first(taken))
            group.push_back(Big5Char::fromNumber(code));
        codes = codes.subspan(taken);
    }
    while (!groups.empty() && groups.back().empty())
        groups.pop_back();
    return groups;
}

std::vector<CandidateRow> strokeRows(const StrokeLookup::Groups& groups, Pcode14 reading) {
    std::vector<CandidateRow> rows;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t place = 0; place < groups[group].size(); ++place) {
            if (place % LookupGrid::columns == 0) {
                const bool headed = place == 0 || rows.size() % LookupGrid::pageRows == 0;
                rows.push_back({headed ? strokeHeading(group + 1) : "", reading, {}});
            }
            rows.back().characters.push_back(groups[group][place]);
        }
    }
    return rows;
}

} // namespace kavel
