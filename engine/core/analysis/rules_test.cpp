#include "engine/core/analysis/test_line.h"

#include <random>

namespace kavel::test {
namespace {

using namespace engine;
using Unit = patternUnit;
using Sections = std::vector<ruleSection>;

// The classes after the special ones, and the nodes of the other two trees.
enum Class : std::uint8_t { digit = 5, surname = 8, givenName = 9, verb, motion, speaking, noun };
enum Phrase : std::uint8_t { anyPhrase = 1, verbPhrase, clause };
enum Environment : std::uint8_t { science = 1, computing, law };

Bytes packed(const auto& parts) {
    ByteWriter out;
    for (const auto& part : parts)
        part.write(out);
    return out.take();
}

patternSet word(std::string_view text, int gap = 0) {
    return {.alternatives = {Unit::ofCharacters(text)}, .gap = gap};
}

patternSet ofClass(std::uint8_t semantic, int weight = 0) {
    return {{Unit::ofSemantic(semantic, weight)}};
}

struct Grammar : TableFixture {
    Grammar() {
        grammar.semantics.parents.insert(grammar.semantics.parents.end(), {0, verb, verb, 0});
        grammar.rules.classRules.resize(grammar.semantics.count() + 1);
        grammar.phrases.parents = {0, anyPhrase, anyPhrase};
        grammar.environments.add(0, {"science", "科學"});
        grammar.environments.add(science, {"computing", "電腦"});
        grammar.environments.add(0, {"law", "法律"});

        homophones("ㄉㄜ˙", "的得")
            .homophones("ㄎㄨㄞˋ", "快")
            .homophones("ㄏㄣˇ", "很")
            .homophones("ㄅㄨˋ", "不");
        add("跑", "ㄆㄠˇ", {motion});
        add("說", "ㄕㄨㄛ", {speaking});
    }

    void add(std::string_view text, std::string_view spelling, const candidateInfo& itsReading,
             Weights weights = middling) {
        word(text, spelling, weights).reading(packed(std::array{itsReading}));
    }
    SectionList list(const Sections& sections) {
        return grammar.rules.append(packed(sections), static_cast<int>(sections.size()));
    }
};

// Whether these rules make 得 win over the commoner 的.
bool speakFor(const Sections& rules, const std::string& units) {
    Grammar tables;
    tables.add("得", "ㄉㄜ˙", {.first = ruleCluster{rules}});
    const std::string text = TestLine(tables).convert(units);
    return text.find("得") != std::string::npos;
}

} // namespace

TEST_CASE("where a rule looks for its neighbours") {
    const patternSet edge{{Unit::ofBoundary()}};
    const patternSet spacer{.gap = 1};
    const patternSet maybeVery{.alternatives = {Unit::ofCharacters("很")}, .optional = true};
    const patternSet distantRun{.alternatives = {Unit::ofCharacters("跑")}, .detached = true, .gap = 1};
    struct Case {
        std::vector<patternSet> left, right;
        const char* matches;
        const char* fails;
    };
    const Case cases[] = {
        {{ofClass(verb)}, {}, "ㄆㄠˇ ㄉㄜ˙", "ㄆㄠˇ ㄏㄣˇ ㄉㄜ˙"},
        {{ofClass(motion)}, {}, "ㄆㄠˇ | ㄉㄜ˙", "ㄕㄨㄛ ㄉㄜ˙"},
        {{word("跑", 1)}, {}, "ㄆㄠˇ ㄅㄨˋ ㄅㄨˋ ㄉㄜ˙", "ㄆㄠˇ ㄅㄨˋ ㄅㄨˋ ㄅㄨˋ ㄉㄜ˙"},
        {{word("跑", 3)}, {}, "ㄆㄠˇ 1 ㄉㄜ˙", "ㄆㄠˇ #, ㄉㄜ˙"},
        {{distantRun}, {}, "ㄆㄠˇ ㄅㄨˋ ㄉㄜ˙", "ㄆㄠˇ ㄉㄜ˙"},
        {{}, {distantRun}, "ㄉㄜ˙ ㄅㄨˋ ㄆㄠˇ", "ㄉㄜ˙ ㄆㄠˇ"},
        {{}, {word("快")}, "ㄉㄜ˙ | ㄎㄨㄞˋ", "ㄉㄜ˙ ㄏㄣˇ ㄎㄨㄞˋ"},
        {{}, {maybeVery, word("快")}, "ㄉㄜ˙ ㄏㄣˇ ㄎㄨㄞˋ", "ㄉㄜ˙ ㄅㄨˋ ㄎㄨㄞˋ"},
        {{maybeVery, word("快")}, {}, "ㄎㄨㄞˋ ㄉㄜ˙", "ㄏㄣˇ ㄉㄜ˙"},
        {{}, {spacer, word("快")}, "ㄉㄜ˙ ㄅㄨˋ ㄅㄨˋ ㄎㄨㄞˋ", "ㄉㄜ˙ ㄅㄨˋ ㄅㄨˋ ㄅㄨˋ ㄎㄨㄞˋ"},
        {{edge}, {}, "ㄆㄠˇ #, ㄉㄜ˙", "ㄆㄠˇ ㄉㄜ˙"},
        {{}, {edge}, "ㄉㄜ˙", "ㄉㄜ˙ ㄆㄠˇ"},
        {{}, {word("？")}, "ㄉㄜ˙ #?", "ㄉㄜ˙ #."},
        {{ofClass(digit)}, {ofClass(digit)}, "1 ㄉㄜ˙ 23", "1 ㄉㄜ˙ ㄆㄠˇ"},
        // The first 不 that is tried leads nowhere.
        {{word("不", 2), word("跑")}, {}, "ㄅㄨˋ ㄆㄠˇ ㄅㄨˋ ㄉㄜ˙", "ㄅㄨˋ ㄅㄨˋ ㄆㄠˇ ㄉㄜ˙"},
        {{}, {word("不", 2), word("跑")}, "ㄉㄜ˙ ㄅㄨˋ ㄅㄨˋ ㄆㄠˇ", "ㄉㄜ˙ ㄆㄠˇ ㄅㄨˋ ㄅㄨˋ"},
    };
    for (const Case& each : cases) {
        CAPTURE(&each - cases);
        const Sections rules{{.baseScore = 2, .left = each.left, .right = each.right}};
        CHECK(speakFor(rules, each.matches));
        CHECK_FALSE(speakFor(rules, each.fails));
    }
}

TEST_CASE("an exclusion vetoes a reading where the rest of its rule matches") {
    const patternSet notAfterNot{.exclusions = {Unit::ofCharacters("不")}};
    const Sections rules{{.baseScore = 7}, {.left = {notAfterNot}, .right = {word("快")}}};
    CHECK_FALSE(speakFor(rules, "ㄅㄨˋ ㄉㄜ˙ ㄎㄨㄞˋ"));
    CHECK(speakFor(rules, "ㄅㄨˋ ㄉㄜ˙ ㄏㄣˇ"));
    CHECK(speakFor(rules, "ㄆㄠˇ ㄉㄜ˙ ㄎㄨㄞˋ"));
}

TEST_CASE("what a rule is worth to its word and to the neighbours") {
    Grammar tables;
    tables.add("城市", "ㄔㄥˊ ㄕˋ", {noun});
    const Sections rules{{.baseScore = 1, .left = {word("跑")}, .right = {ofClass(noun, 4)}},
                         {.baseScore = 2}};
    tables.add("寫出", "ㄒㄧㄝˇ ㄔㄨ", {verb, false, ruleCluster{rules}}, {0, 0});
    TestLine t(tables);
    t.convert("ㄆㄠˇ ㄒㄧㄝˇ ㄔㄨ ㄔㄥˊ ㄕˋ");
    std::string trace;
    for (const int unit : {0, 1, 3})
        t.line.traceTranslation(unit, [&](std::string_view line) { (trace += line) += '\n'; });
    // Three to a point; one more for a left context, and two less for a rule without any.
    CHECK(trace == "跑 at 0: left 30, right 1, chosen\n"
                   "寫出 class 10: rules give 13\n"
                   "寫出 at 1: left 38, right 38, chosen\n"
                   "城市 at 3: left 22, right 22, chosen\n");
}

TEST_CASE("a reading that needs a rule stands only with one, or with the user's word for it") {
    Grammar tables;
    tables.homophones("ㄔㄥˊ", "成").homophones("ㄕˋ", "是");
    tables.grammar.rules.references = {tables.list({{.reference = 1}}),
                                       tables.list({{.baseScore = 1, .environments = {science}}})};
    tables.add("程式", "ㄔㄥˊ ㄕˋ", {noun, true, ruleCluster{{{.reference = 0}}}});
    TestLine t(tables);
    t.line.setFlags(lineFlags::mainWords);
    CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "成是");
    CHECK(t.correct(0, "程") == "程式");

    CHECK(t.line.setUserEnv(law));
    CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "成是");
    for (const int environment : {int{computing}, int{computing}, 7, 8})
        CHECK(t.line.setUserEnv(environment));
    CHECK_FALSE(t.line.setUserEnv(9));
    CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "程式");
    CHECK(t.line.removeUserEnv(computing));
    CHECK_FALSE(t.line.removeUserEnv(computing));
    CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "成是");
}

TEST_CASE("a class has rules for all below it, and the early ones see words that lose later") {
    Grammar tables;
    tables.word("得", "ㄉㄜ˙").word("快跑", "ㄎㄨㄞˋ ㄆㄠˇ");
    RuleLevel level = RuleLevel::early;
    SUBCASE("early") {}
    SUBCASE("late") {
        level = RuleLevel::character;
    }
    tables.grammar.rules.classRules[verb][static_cast<int>(level)] = tables.list({{.right = {word("得")}}});
    TestLine t(tables);
    CHECK(t.convert("ㄕㄨㄛ ㄉㄜ˙") == "說得");
    CHECK(t.convert("ㄎㄨㄞˋ ㄆㄠˇ ㄉㄜ˙") == (level == RuleLevel::early ? "快跑得" : "快跑的"));
}

TEST_CASE("variables repeat a word, and make it up where the dictionary lacks it") {
    Grammar tables;
    tables.homophones("ㄗㄨㄛˋ", "做坐").word("坐下", "ㄗㄨㄛˋ ㄒㄧㄚˋ");
    const patternSet first{{Unit::ofVariable("a", Unit::fullWeight)}};
    const patternSet again{{Unit::ofVariable("ab", 1), Unit::ofVariable("a", 1)}};
    tables.add("不", "ㄅㄨˋ", {.second = ruleCluster{{{.left = {first}, .right = {again}}}}});
    TestLine t(tables);
    t.line.setFlags(lineFlags::mainWords);
    CHECK(t.convert("ㄗㄨㄛˋ ㄅㄨˋ ㄗㄨㄛˋ ㄒㄧㄚˋ") == "坐不坐下");
    CHECK(t.correct(0, "做") == "做不坐下");
    CHECK(t.convert("ㄗㄨㄛˋ ㄅㄨˋ ㄕㄨㄛ") == "做不說");
    CHECK(t.convert("ㄗㄨㄛˋ/ㄕㄨㄛ ㄅㄨˋ ㄕㄨㄛ") == "說不說");
}

TEST_CASE("phrases") {
    Grammar tables;
    tables.word("跑步", "ㄆㄠˇ ㄅㄨˋ").word("快的", "ㄎㄨㄞˋ ㄉㄜ˙");
    // 不 builds a phrase of the verb before it, itself and 快, which 跑步 would cross.
    phraseDefinition phrase{.phraseNode = verbPhrase, .firstPart = -1, .lastPart = 1, .strength = 1};
    phrase.classSource = phraseDefinition::ClassSource::part;
    phrase.classPart = -1;
    const auto convert = [&](const std::string& units = "ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ") {
        const Sections rules{{.left = {ofClass(verb)}, .right = {word("快")}, .phrases = {phrase}}};
        tables.add("不", "ㄅㄨˋ", {.first = ruleCluster{rules}});
        TestLine t(tables);
        std::string result = t.convert(units);
        t.line.traceTranslation(0, [&](std::string_view line) {
            if (constexpr std::string_view heading = "phrase at 0:"; line.starts_with(heading))
                result += line.substr(heading.size());
        });
        return result;
    };
    const auto addPhraseRule = [&](std::uint8_t node, std::uint8_t semantic, const ruleSection& rule) {
        tables.grammar.rules.phraseRules.push_back({node, semantic, tables.list({rule})});
    };

    SUBCASE("rule out the words that cross their parts") {
        CHECK(convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄉㄜ˙") == "跑不快的 [][][]");
    }
    SUBCASE("but not without strength or score") {
        phrase.strength = 0;
        CHECK(convert() == "跑步快 [][][]");
    }
    SUBCASE("get a score from the rules of their ancestors") {
        phrase.strength = 0;
        phrase.classSource = phraseDefinition::ClassSource::given;
        phrase.classPart = 0;
        addPhraseRule(anyPhrase, 0, {.baseScore = 1});
        CHECK(convert() == "跑不快 [][][]");
    }
    SUBCASE("are vetoed by the rules of the class that they took from a part") {
        addPhraseRule(verbPhrase, motion, {.right = {{.exclusions = {Unit::ofBoundary()}}}});
        CHECK(convert() == "跑步快");
    }
    SUBCASE("of node 0 leave only their effect") {
        phrase.phraseNode = 0;
        CHECK(convert() == "跑不快");
    }
    SUBCASE("build on each other, and nail those inside them") {
        phrase.strength = 0;
        addPhraseRule(verbPhrase, verb, {.right = {word("很")}, .phrases = {{clause, 0, 1, 1}}});
        CHECK(convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄏㄣˇ") == "跑不快很 [----][] [][][]");
    }
    SUBCASE("are neighbours to other rules") {
        const patternSet verbs{{Unit::ofPhrase(anyPhrase, 3, verb)}};
        tables.add("得", "ㄉㄜ˙", {.first = ruleCluster{{{.baseScore = 1, .left = {verbs}}}}});
        CHECK(convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄉㄜ˙") == "跑不快得 [][][]");
    }
    SUBCASE("that cross each other") {
        tables.add("很", "ㄏㄣˇ",
                   {.first = ruleCluster{{{.left = {word("快")}, .phrases = {{clause, -1, 0, 7}}}}}});
        SUBCASE("are chosen by score") {
            CHECK(convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄏㄣˇ") == "跑步快很");
        }
        SUBCASE("unless the first has a monopoly") {
            phrase.monopoly = true;
            CHECK(convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄏㄣˇ") == "跑不快很 [][][]");
        }
    }
    SUBCASE("do not rule out a learned run of four that waits for the shorter words") {
        // 跑步 crosses the start of the run, which so waits; had it been nailed at once, no phrase of
        // 跑不快 would have been built across it.
        REQUIRE(convert() == "跑不快 [][][]");
        TestLine t(tables);
        t.base.learned().learn({{t.word("步快的很", "ㄅㄨˋ ㄎㄨㄞˋ ㄉㄜ˙ ㄏㄣˇ"), 2}});
        CHECK(t.convert("ㄆㄠˇ ㄅㄨˋ ㄎㄨㄞˋ ㄉㄜ˙ ㄏㄣˇ") == "跑步快的很");
    }
}

TEST_CASE("a surname and what follows are marked as a name") {
    Grammar tables;
    tables.add("陳", "ㄔㄣˊ", {surname});
    tables.add("明", "ㄇㄧㄥˊ", {givenName});
    TestLine t(tables);
    t.line.setFlags(lineFlags::mainWords);
    const char* const cases[][2] = {
        {"ㄔㄣˊ ㄇㄧㄥˊ #,", "[名]  "},
        {"ㄔㄣˊ ㄕㄨㄛ ㄇㄧㄥˊ ㄔㄣˊ", "        "},
        {"ㄔㄣˊ ㄇㄧㄥˊ ㄔㄣˊ ㄇㄧㄥˊ", "[名][名]"},
        {"ㄔㄣˊ ㄇㄧㄥˊ ㄇㄧㄥˊ ㄇㄧㄥˊ", "[人名]  "},
    };
    for (const auto& [units, marks] : cases) {
        t.convert(units);
        CHECK(t.marks() == marks);
    }
    CHECK(t.line.getResult(false).pieces.size() == 2);
    CHECK(t.line.getResult(true).pieces.size() == 4);

    t.convert("ㄔㄣˊ ㄉㄜ˙ ㄉㄜ˙");
    t.correct(1, "得");
    t.correct(2, "的");
    CHECK(t.marks() == "[人名]");
}

TEST_CASE("no rules, however damaged, and no edits bring a fault or a hang") {
    const patternSet anything{
        {Unit::ofVariable("ab", 3), Unit::ofVariable("a", 2), Unit::ofPhrase(0, 1), Unit::ofSemantic(0, 1)},
        {},
        true,
        false,
        2};
    const Bytes text = packed(Sections{
        {.reference = 0},
        {.left = {anything},
         .right = {anything, anything},
         .phrases = {{verbPhrase, -1, 1, 1}, {clause, 0, 2, 0, true}}},
        {.baseScore = 1, .left = {anything, word("跑步")}, .phrases = {{0, -2, -1}}},
    });
    Grammar tables;
    tables.add("跑步", "ㄆㄠˇ ㄅㄨˋ", {givenName, true});
    tables.add("陳", "ㄔㄣˊ", {surname});
    RuleTable& rules = tables.grammar.rules;
    const SectionList all{0, 3};
    rules.references = {all, all};
    rules.classRules[verb] = rules.classRules[givenName] = {all, all, all};
    rules.phraseRules = {{anyPhrase, 0, all}};

    const char* const tokens[] = {"ㄆㄠˇ", "ㄅㄨˋ", "ㄕㄨㄛ/ㄆㄠˇ", "ㄔㄣˊ", "ㄉㄜ˙", "|", "12", "#,"};
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    forEachDamagedCopy(text, [&](ByteView damaged) {
        rules.text.assign(damaged.begin(), damaged.end());
        rules.text.push_back({});
        TestLine t(tables);
        for (int step = 0; step < 12; ++step) {
            t.line.insertUnit(below(t.line.unitCount() + 1), t.unitOf(tokens[below(std::size(tokens))]));
            const int index = below(t.line.unitCount());
            if (step % 4 == 1)
                t.line.eraseUnits(index, 1);
            else if (step % 4 == 3 && t.line.units()[index].isCharacter())
                t.correct(index, "跑");
        }
        const std::string shown = t.text() + t.marks();
        CHECK(std::ranges::none_of(shown, [](unsigned char byte) { return byte < ' '; }));
    });
}

} // namespace kavel::test
