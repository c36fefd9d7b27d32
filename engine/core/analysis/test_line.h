// A line of the phonetic engine over small tables, for the tests of the analysis.
#pragma once

#include "engine/core/analysis/super_base.h"
#include "engine/core/analysis/translator.h"
#include "engine/include/records.h"
#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

#include <sstream>

namespace kavel::test {

struct TestLine {
    std::unique_ptr<engine::PhoneticBase> tables;
    engine::customBase user{*tables};
    engine::superBase base{user};
    engine::translator line{base, lineFlags::all};

    explicit TestLine(const TableFixture& fixture) : tables(fixture.phonetic()) {}

    // "|" is a word break, digits are a run, and "/" joins the alternatives of one unit.
    engine::analysisUnit unitOf(std::string token) const {
        if (token == "|")
            return {.kind = engine::UnitKind::wordBreak};
        if (std::isdigit(static_cast<unsigned char>(token[0])))
            return {.kind = engine::UnitKind::digitRun,
                    .text = token,
                    .bareClass = tables->grammar().special(engine::SpecialClass::digit)};
        std::ranges::replace(token, '/', ' ');
        return {.codes = codesOf(*tables, token)};
    }

    // Types the units into the emptied line, with an analysis after each, and returns the text.
    std::string convert(const std::string& units) {
        line.reset();
        std::istringstream in(units);
        for (std::string token; in >> token;) {
            line.insertUnit(line.unitCount(), unitOf(token));
            line.translate();
        }
        return text();
    }

    // As the editor does it when the user picks a word.
    std::string correct(int index, std::string_view word) {
        const int length = static_cast<int>(word.size() / 2);
        line.learnInclude(index, length, engine::translator::rejectVote);
        for (int i = 0; i < length; ++i) {
            line.unit(index + i).fixed = Big5Char::at(word, 2 * i);
            line.markUpdate(index + i);
        }
        line.requestLearnInclude(index, length, engine::translator::confirmVote);
        return text();
    }

    std::string text() { return line.getResult(true).text; }

    std::string marks() const {
        std::string all;
        for (const engine::analysisUnit& unit : line.units())
            all += unit.isCharacter() ? std::string(unit.mark.data(), 2) : std::string(unit.text.size(), ' ');
        return all;
    }

    engine::SpelledWord word(std::string_view text, std::string_view spelling) const {
        return spelled(*tables, text, spelling);
    }
};

} // namespace kavel::test
