// Choosing the readings and the words that fit the tables.
#include "data/speech/analyser_tables.h"

#include "data/sources/compiler.h"
#include "data/speech/taiwan_readings.h"
#include "data/speech/word_readings.h"
#include "speech/analysis/clause.h"
#include "speech/analysis/senses.h"
#include "speech/analysis/units.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace kavel::data {
namespace {

using namespace speech;
using ReadingLists = std::vector<std::vector<Pcode14>>; // by Big5 ordinal

// A rarer word is more often a chance meeting of two characters than the word.
constexpr double minWordCount = 100;

// The Mandarin syllable nearest to the English name of each letter.
constexpr std::string_view letterNames =
    "ㄟ ㄅㄧ ㄒㄧ ㄉㄧ ㄧ ㄈㄨˊ ㄐㄩ ㄑㄩ ㄞ ㄓㄟˋ ㄎㄟ ㄦˊ ㄇㄨˇ ㄣ ㄡ ㄆㄧ ㄑㄧㄡ "
    "ㄚˋ ㄙ ㄊㄧ ㄧㄡ ㄨㄟ ㄉㄚˊ ㄎㄜˋ ㄨㄞ ㄌㄧˋ";

void addSymbols(ReadingLists& lists) {
    const auto fill = [&](Big5Char first, const std::vector<Pcode14>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            lists[first.ordinal() + i] = {codes[i]};
    };
    // The punctuation, from the wide blank to the last quotation mark, makes pauses.
    for (int ordinal = 0; ordinal < "＃"_b5.ordinal(); ++ordinal)
        lists[ordinal] = {Pcode14::fromSymbol(' ')};

    fill("Ａ"_b5, parseSyllables(letterNames));
    fill("ａ"_b5, parseSyllables(letterNames));
    fill("○"_b5, parseSyllables("ㄌㄧㄥˊ"));
    fill("０"_b5, parseSyllables("ㄌㄧㄥˊ ㄧ ㄦˋ ㄙㄢ ㄙˋ ㄨˇ ㄌㄧㄡˋ ㄑㄧ ㄅㄚ ㄐㄧㄡˇ"));
    fill("Ⅰ"_b5, parseSyllables("ㄧ ㄦˋ ㄙㄢ ㄙˋ ㄨˇ ㄌㄧㄡˋ ㄑㄧ ㄅㄚ ㄐㄧㄡˇ ㄕˊ"));
    for (int ordinal = "ㄅ"_b5.ordinal(); ordinal <= "ㄩ"_b5.ordinal(); ++ordinal)
        lists[ordinal] = {parseSyllable(Big5Char::fromOrdinal(ordinal).text())};
}

// Sets each word against the likeliest run of shorter ones, as a search for the likeliest sentence would.
class WordModel {
public:
    explicit WordModel(const Lexicon& lexicon) {
        for (const Character& character : lexicon.characters) {
            if (character.code.isIdeograph())
                add(character.code.text(), character.count);
        }
        for (const Word& word : lexicon.words)
            add(word.text, word.count);
    }

    double logOf(double count) const { return std::log((count + smoothingCount) / total_); }

    // The characters from..to of the text: as the likeliest word, or as the likeliest run of words.
    double atBest(std::string_view text, std::size_t from, std::size_t to) const {
        const auto found = counts_.find(std::string(text.substr(2 * from, 2 * (to - from))));
        double best = found != counts_.end() ? logOf(found->second) : -HUGE_VAL;
        for (std::size_t split = from + 1; split < to; ++split)
            best = std::max(best, atBest(text, from, split) + atBest(text, split, to));
        return best;
    }

    double asSeveralWords(std::string_view text, std::size_t length) const {
        double best = -HUGE_VAL;
        for (std::size_t split = 1; split < length; ++split)
            best = std::max(best, atBest(text, 0, split) + atBest(text, split, length));
        return best;
    }

private:
    static constexpr double smoothingCount = 10;

    void add(const std::string& text, double count) {
        counts_[text] += count;
        total_ += count;
    }

    std::unordered_map<std::string, double> counts_;
    double total_ = 0;
};

// What each character's readings are worth: the first comes first, the others by their use in words.
std::vector<std::map<Pcode14, double>> weighReadings(const Lexicon& lexicon,
                                                     const std::vector<ReadWord>& words) {
    std::vector<std::map<Pcode14, double>> uses(lexicon.characters.size());
    for (const Character& character : lexicon.characters) {
        for (const CharReading& reading : character.readings)
            uses[character.code.ordinal()][reading.code] = reading.share * character.count;
    }
    for (const ReadWord& read : words) {
        for (std::size_t i = 0; i < read.codes.size(); ++i)
            uses[Big5Char::at(read.word->text, 2 * i).ordinal()][read.codes[i]] += read.word->count;
    }
    return uses;
}

std::vector<std::pair<std::size_t, Pcode14>> ruleReadings();
bool contradictsRule(std::string_view word, std::span<const Pcode14> codes);

// Every character gets its main reading; the room for further ones goes to the most used, after those
// that context rules ask for.
ReadingLists chooseReadings(const Lexicon& lexicon, const std::vector<ReadWord>& words) {
    struct Further {
        std::size_t ordinal;
        Pcode14 code;
        double use;
    };
    ReadingLists lists(lexicon.characters.size());
    std::vector<Further> further;
    const auto uses = weighReadings(lexicon, words);
    for (std::size_t ordinal = 0; ordinal < lists.size(); ++ordinal) {
        if (lexicon.characters[ordinal].readings.empty())
            continue;
        lists[ordinal] = {mainReadingOf(lexicon.characters[ordinal])};
        for (const auto& [code, use] : uses[ordinal]) {
            if (code != lists[ordinal][0])
                further.push_back({ordinal, code, use});
        }
    }
    for (const auto& [ordinal, code] : ruleReadings()) { // they come first
        const auto same = std::ranges::find_if(further, [&](const Further& reading) {
            return reading.ordinal == ordinal && reading.code == code;
        });
        if (same != further.end())
            same->use = HUGE_VAL;
        else if (!lists[ordinal].empty() && lists[ordinal][0] != code)
            further.push_back({ordinal, code, HUGE_VAL});
    }
    std::ranges::stable_sort(further, std::greater(), &Further::use);

    std::size_t listed = 0, extended = 0, dropped = 0;
    for (const Further& reading : further) {
        std::vector<Pcode14>& list = lists[reading.ordinal];
        const std::size_t room = list.size() == 1 ? 2 : 1;
        const bool extends = list.size() == multiPcodeBase::maxPlainReadings;
        if (listed + room > multiPcodeBase::readingListSize ||
            list.size() == multiPcodeBase::maxExtendedReadings ||
            (extends && extended == multiPcodeBase::maxExtendedCharacters)) {
            ++dropped;
            continue;
        }
        list.push_back(reading.code);
        listed += room;
        extended += extends;
    }
    report("B2P.TAB: " + std::to_string(dropped) + " rare readings did not fit");
    addSymbols(lists);
    return lists;
}

// A weight is a log-likelihood ratio on this scale.
constexpr double weightOfRatioOne = 12;
constexpr double weightPerLog = 1.2;

std::uint8_t weightOf(double logRatio) {
    const long weight = std::lround(weightOfRatioOne + weightPerLog * logRatio);
    return static_cast<std::uint8_t>(std::clamp(weight, 1L, static_cast<long>(WordTable::maxWeight)));
}

// Nothing when the table lacks one of its readings. Of two words that share a character, the analyser
// keeps the one whose weight at that end is the larger: AB against BC is P(AB) / P(A) against P(BC) / P(C).
std::optional<WordRow> rowOf(const ReadWord& read, const ReadingLists& lists, const WordModel& model) {
    const Word& word = *read.word;
    WordRow row;
    for (std::size_t i = 0; i < word.length(); ++i) {
        row.characters[i] = static_cast<std::uint16_t>(Big5Char::at(word.text, 2 * i).ordinal());
        const std::vector<Pcode14>& list = lists[row.characters[i]];
        const auto reading = std::ranges::find(list, read.codes[i]);
        if (reading == list.end())
            return std::nullopt;
        row.readings[i] = static_cast<std::uint8_t>(reading - list.begin());
    }
    const double own = model.logOf(word.count);
    row.leftWeight = weightOf(own - model.atBest(word.text, 0, word.length() - 1));
    row.rightWeight = weightOf(own - model.atBest(word.text, 1, word.length()));
    return row;
}

// A word that its characters' main readings would get wrong is kept, unless it is rarer than its
// characters apart; of the others, the commoner ones keep the first from matching by chance.
WordTable chooseWords(const std::vector<ReadWord>& words, const ReadingLists& lists, const WordModel& model) {
    WordTable table;
    std::size_t dropped = 0;
    for (const bool takesIrregular : {true, false}) {
        for (const ReadWord& read : words) {
            const Word& word = *read.word;
            const std::optional<WordRow> row =
                word.length() <= maxWordLength ? rowOf(read, lists, model) : std::nullopt;
            if (!row)
                continue;
            const bool isIrregular = row->readings != WordRow().readings;
            if (isIrregular != takesIrregular || (!isIrregular && word.count < minWordCount) ||
                contradictsRule(word.text, read.codes) ||
                (isIrregular && model.logOf(word.count) < model.asSeveralWords(word.text, word.length())))
                continue;
            std::vector<WordRow>& rows = table.rows[word.length() - 1];
            if (rows.size() < WordTable::maxRows)
                rows.push_back(*row);
            else
                ++dropped;
        }
    }
    table.sortRows();
    std::string counts;
    for (int length = 2; length <= maxWordLength; ++length)
        counts +=
            std::to_string(table.rows[length - 1].size()) + " words of " + std::to_string(length) + ", ";
    report("S2P.TAB: " + counts + std::to_string(dropped) + " did not fit");
    return table;
}

// A reading that only the words around it call for, as a listener hears it: of a character, which then
// reads so only there, or of a word of the tables, which then outweighs the words that overlap it.
struct ContextRule {
    std::string_view word;
    std::string_view reading{};  // of a character; a word keeps its own
    std::string_view before{};   // words of which one stands before it, between blanks
    std::string_view after{};    // words of which one follows; "。" is the end of the clause
    int gap = 0;                 // how far away they may be, see windowOfGap()
    std::string_view notAfter{}; // words that may not follow it
    // Of a character: its readings that the longer words beginning with it lose where the rule holds.
    std::string_view overrules{};
    std::string_view andThen{}; // words of which one follows the word that follows it
    int thenGap = 0;
};

constexpr ContextRule contextRules[] = {
    // 把 sets the object before its verb, so a 還 after it is "give back" (請把書還給我); the adverb 還
    // "still" comes before 把, and 給我 alone is far commoner than 還給. Before a person it is given back
    // to, it is too (我還給你).
    {"還給", {}, "把", {}, 3},
    {"還給", {}, {}, "你 我 他 她 您 你們 我們 他們 她們 人家 大家 老師 媽媽 爸爸"},
    // The adverb 還 never ends a clause, and money, books and debts are given back, also to someone
    // (還你錢, 還他一百塊); "still" comes before a verb (還欠錢).
    {"還", "ㄏㄨㄢˊ", {}, "。 錢 債 書 款 貸款"},
    {.word = "還",
     .reading = "ㄏㄨㄢˊ",
     .after = "你 我 他 她 您 你們 我們 他們 她們",
     .andThen = "錢 債 書 款 貸款 東西 塊 元",
     .thenGap = 2},
    // Strings are played: ㄊㄢˊ before an instrument, with a measure or an aspect between (彈一首鋼琴).
    {"彈", "ㄊㄢˊ", {}, "琴 鋼琴 吉他 琵琶 古箏 豎琴 風琴 曲子", 1},
    {"彈", "ㄊㄢˊ", "會 在 愛 學"},
    // Counting: before what is counted, or how far.
    {"數", "ㄕㄨˇ", {}, "錢 鈔票 羊 星星 一數 不清 不完 不過來", 1},
    // Teaching someone or something: the one taught or what is taught follows at once (教我做菜,
    // 教英文); 教室 and 宗教 are words.
    {"教", "ㄐㄧㄠ", {}, "我 你 他 她 您 我們 你們 他們 她們 大家 孩子 小孩 學生 人"},
    {"教", "ㄐㄧㄠ", {}, "英文 中文 英語 國語 數學 歷史 音樂 美術 體育 電腦 游泳 跳舞 唱歌 畫畫 做菜 寫字"},
    // Pouring a drink or a cup of it (倒了一杯水); what falls over has no such object.
    {"倒", "ㄉㄠˋ", {}, "水 茶 酒 咖啡 牛奶 果汁 湯 杯 垃圾", 1},
    // Carrying on the back what can be carried (背著書包, 背著一個大包包); the back itself is ㄅㄟˋ.
    {"背", "ㄅㄟ", {}, "書包 包包 包 孩子 小孩 行李 黑鍋 債", 3},
    // Sewing something (縫扣子); a gap, 門縫, has no object.
    {"縫", "ㄈㄥˊ", {}, "扣子 釦子 衣服 褲子 襪子 針 好 補 起來 上", 1},
    // Carrying a load or people (載滿, 載我回家); 記載 and 下載 are words.
    {"載", "ㄗㄞˋ", {}, "滿 著 了 客 人 貨 我 你 他 她 您 乘客 旅客 走 回"},
    // Turning round and round (一直轉, 轉圈); turning into another course (轉告) is the main reading.
    {"轉", "ㄓㄨㄢˋ", "一直 不停 團團 直", {}},
    {"轉", "ㄓㄨㄢˋ", {}, "圈 圈圈 個不停 不停 來轉去"},
    // Winning a prize (中了頭獎), unless the words are the prize's own (其中獎金).
    {"中", "ㄓㄨㄥˋ", {}, "獎 頭獎 大獎 二獎 樂透 彩券", 1, "獎金 獎項 獎學金 獎品 獎勵 獎狀 獎盃 獎牌 獎章"},
    // A line, or a trade, counted or pointed at (兩行字, 這行), unless it is "will do" (這行嗎, 這行不通).
    {"行", "ㄏㄤˊ", "這 那 哪", {}, 0, "嗎 不 了 啊 吧 呢 得 嘛 啦 。 的話"},
    {"行", "ㄏㄤˊ", "一 兩 三 四 五 六 七 八 九 十 幾 每", {}, 0, "人 程 李"},
    // For someone (為他加油); 為 "to be" stands in words of its own (成為, 認為, 以為).
    {"為", "ㄨㄟˋ", {}, "他 你 我 她 您 它 他們 你們 我們 她們 大家 國家 人民 自己 此"},
    // "Must" after its subject, or after a time or an adverb before the verb (你得早點睡, 明天得早起),
    // unless something is got (他得了獎) or it is a complement. The particle never follows a subject, so
    // a word that begins with it gives way (我們得快一點); a word of getting (他得到) does not.
    {"得",
     "ㄉㄟˇ",
     "你 我 他 她 您 我們 你們 他們 她們 大家 自己 媽媽 爸爸 老師 學生 就 還 也 都 總 一定 還是 只好 "
     "馬上 現在 今天 明天 早上 下午 晚上",
     {},
     0,
     "了 很 的 太 更 最 不 。",
     "ㄉㄜ˙"},
    // A complement after a verb of the senses or of doing (看得入迷).
    {"得", "ㄉㄜ˙", "看 聽 說 寫 唱 跑 走 吃 玩 做 睡 哭 笑 學 想 長 變 氣 急 忙 累"},
    // Days off, counted (請了三天假, 兩週的假).
    {"假", "ㄐㄧㄚˋ", "天 週 周 星期 禮拜 個月", {}, 1},
    // The surname before a title or a family (曾老師); "once" comes before a verb.
    {"曾",
     "ㄗㄥ",
     {},
     "老師 先生 小姐 太太 女士 同學 醫師 醫生 教授 家 總 經理 主任 校長 伯伯 阿姨 奶奶 爺爺"},
    {"曾", "ㄗㄥ", "姓", {}},
};

std::vector<patternUnit> unitsOf(std::string_view words) {
    std::vector<patternUnit> units;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string_view word = words.substr(at, end - at);
        units.push_back(word == "。" ? patternUnit::ofBoundary() : patternUnit::ofCharacters(word));
        at = end + 1;
    }
    return units;
}

// The first byte of a list of items, and of a sub-rule among them.
constexpr BitField requiredBit{1, 1};
constexpr BitField earlyBit{2, 1};
constexpr BitField itemCount{4, 4};
constexpr BitField itemScore{1, 3};
constexpr BitField leftCount{0, 4};
constexpr BitField rightCount{4, 4};

void writeSubRule(const ContextRule& rule, ByteWriter& out) {
    std::vector<patternSet> left, right;
    if (!rule.before.empty())
        left.push_back({.alternatives = unitsOf(rule.before), .gap = rule.gap});
    if (!rule.after.empty() || !rule.notAfter.empty())
        right.push_back({.alternatives = unitsOf(rule.after),
                         .exclusions = unitsOf(rule.notAfter),
                         .gap = rule.after.empty() ? 0 : rule.gap});
    if (!rule.andThen.empty())
        right.push_back({.alternatives = unitsOf(rule.andThen), .gap = rule.thenGap});
    out.u8(itemScore.with(itemScore.max())); // and no environment: the end of a clause finds no word to score
    out.u8(static_cast<std::uint8_t>(leftCount.with(left.size()) | rightCount.with(right.size())));
    for (const patternSet& set : left)
        set.write(out);
    for (const patternSet& set : right)
        set.write(out);
}

// One sense whose rules are those of the list. A character's reading is there only where they hold, and
// they are judged before the longer words are settled, while the words that they ask for still stand.
Bytes senseOf(std::uint8_t senseClass, std::span<const ContextRule* const> rules, bool isCharacter) {
    ByteWriter out;
    out.u8(senseClass);
    out.u8(0); // no prosody
    out.u8(static_cast<std::uint8_t>(requiredBit.with(isCharacter) | earlyBit.with(isCharacter) |
                                     itemCount.with(rules.size())));
    for (const ContextRule* rule : rules)
        writeSubRule(*rule, out);
    return out.take();
}

std::uint32_t addSense(WordTable& table, const Bytes& sense) {
    const auto offset = static_cast<std::uint32_t>(table.ruleArea.size());
    table.ruleArea.insert(table.ruleArea.end(), sense.begin(), sense.end());
    return offset;
}

bool spells(const WordRow& row, std::string_view word) {
    return std::ranges::equal(splitChars(word), std::span(row.characters).first(word.size() / 2), {},
                              [](std::string_view character) { return Big5Char::at(character).ordinal(); });
}

// The readings that the rules ask of characters, which the reading table has to hold.
std::vector<std::pair<std::size_t, Pcode14>> ruleReadings() {
    std::vector<std::pair<std::size_t, Pcode14>> readings;
    for (const ContextRule& rule : contextRules) {
        if (!rule.reading.empty())
            readings.emplace_back(Big5Char::at(rule.word).ordinal(), parseSyllable(rule.reading));
    }
    return readings;
}

bool endsClause(std::string_view words) {
    const std::vector<patternUnit> units = unitsOf(words);
    return std::ranges::find(units, patternUnit::ofBoundary()) != units.end();
}

// A word that joins a character to the neighbour that one of its context rules asks for, or to the
// particle that the rule steps over, and reads it otherwise, would hold it against the rule: 為他,
// 中了, 載滿, 看得. So would a word that ends in a character that a rule reads at the end of a clause
// (要還), and a phrase of three or four that ends in a character read by what follows it (老師教).
// Whether the text begins (or ends) with one of the words, or with a part of one that the text cuts off.
bool hasUnit(std::string_view words, std::string_view text, bool atStart) {
    return std::ranges::any_of(unitsOf(words), [&](const patternUnit& unit) {
        if (unit.form != patternUnit::Form::characters || text.empty())
            return false;
        const std::size_t count = std::min(unit.characters.size(), text.size() / 2);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = atStart ? i : text.size() / 2 - count + i;
            const std::size_t of = atStart ? i : unit.characters.size() - count + i;
            if (Big5Char::at(text, 2 * at) != unit.characters[of])
                return false;
        }
        return true;
    });
}

bool contradictsRule(std::string_view word, std::span<const Pcode14> codes) {
    return std::ranges::any_of(contextRules, [&](const ContextRule& rule) {
        if (rule.reading.empty())
            return false;
        const Pcode14 reading = parseSyllable(rule.reading);
        const std::size_t last = word.size() / 2 - 1;
        if (word.substr(0, 2) == rule.word && codes[0] != reading) {
            const std::string_view rest = word.substr(2);
            if (hasUnit(rule.after, rest, true) ||
                (rule.gap > 0 && !rule.after.empty() && hasUnit("了 著 過", rest, true)))
                return true;
        }
        if (word.substr(2 * last) == rule.word && codes[last] != reading)
            return hasUnit(rule.before, word.substr(0, 2 * last), false) || endsClause(rule.after) ||
                   (last >= 2 && !rule.after.empty());
        return false;
    });
}

// A sense that drops out where one of the words stands before the word, and holds elsewhere with the
// least score that keeps it: a score found on the left.
constexpr int scoreNotAfter = 1;
constexpr int meritNotAfter = meritOf(senseValue(scoreNotAfter, true), 0);

Bytes senseNotAfter(std::uint8_t senseClass, std::string_view words, int gap) {
    ByteWriter out;
    out.u8(senseClass);
    out.u8(0); // no prosody
    out.u8(static_cast<std::uint8_t>(requiredBit.with(1) | itemCount.with(1)));
    out.u8(itemScore.with(scoreNotAfter));
    out.u8(static_cast<std::uint8_t>(leftCount.with(1)));
    patternSet{.exclusions = unitsOf(words), .gap = gap}.write(out);
    return out.take();
}

// A longer word that begins with a character that a rule reads in its own way, and reads it in a way
// that the rule overrules, drops out where the rule holds, unless the word itself holds what may not
// follow the character there. Elsewhere it weighs what it weighed without the sense.
void giveWayToRules(WordTable& table, const ReadingLists& lists, std::uint8_t senseClass) {
    for (const ContextRule& rule : contextRules) {
        if (rule.overrules.empty())
            continue;
        const auto ordinal = static_cast<std::uint16_t>(Big5Char::at(rule.word).ordinal());
        const std::vector<Pcode14> overruled = parseSyllables(rule.overrules);
        std::optional<std::uint32_t> sense; // one for them all
        for (int length = 2; length <= maxWordLength; ++length) {
            for (WordRow& row : table.rows[length - 1]) {
                if (row.characters[0] != ordinal || row.senseCount != 0 ||
                    std::ranges::find(overruled, lists[ordinal][row.readings[0]]) == overruled.end())
                    continue;
                std::string rest;
                for (int i = 1; i < length; ++i)
                    rest += Big5Char::fromOrdinal(row.characters[i]).text();
                if (hasUnit(rule.notAfter, rest, true))
                    continue;
                if (!sense)
                    sense = addSense(table, senseNotAfter(senseClass, rule.before, rule.gap));
                row.senseCount = 1;
                row.senseOffset = *sense;
                for (std::uint8_t* weight : {&row.leftWeight, &row.rightWeight})
                    *weight = static_cast<std::uint8_t>(std::max(*weight - meritNotAfter, 0));
            }
        }
    }
}

void addContextRules(WordTable& table, const ReadingLists& lists, std::uint8_t senseClass) {
    std::map<std::string_view, std::vector<const ContextRule*>> byWord;
    std::map<std::pair<std::size_t, Pcode14>, std::vector<const ContextRule*>> byReading;
    for (const ContextRule& rule : contextRules) {
        if (rule.reading.empty())
            byWord[rule.word].push_back(&rule);
        else
            byReading[{Big5Char::at(rule.word).ordinal(), parseSyllable(rule.reading)}].push_back(&rule);
    }
    for (const auto& [word, rules] : byWord) {
        for (WordRow& row : table.rows[word.size() / 2 - 1]) {
            if (spells(row, word)) {
                row.senseCount = 1;
                row.senseOffset = addSense(table, senseOf(senseClass, rules, false));
            }
        }
    }
    giveWayToRules(table, lists, senseClass);
    // A character with rules is a word of the tables in each of its readings, the main one without them.
    std::set<std::size_t> characters;
    for (const auto& [reading, rules] : byReading) {
        const std::vector<Pcode14>& list = lists[reading.first];
        const auto found = std::ranges::find(list, reading.second);
        if (found == list.begin() || found == list.end())
            continue;
        WordRow row;
        row.characters[0] = static_cast<std::uint16_t>(reading.first);
        row.readings[0] = static_cast<std::uint8_t>(found - list.begin());
        row.senseCount = 1;
        row.senseOffset = addSense(table, senseOf(senseClass, rules, true));
        table.rows[0].push_back(row);
        if (characters.insert(reading.first).second) {
            WordRow main;
            main.characters[0] = row.characters[0];
            table.rows[0].push_back(main);
        }
    }
    table.sortRows();
}

} // namespace

dataBase4s2p buildAnalyserTables(Lexicon lexicon) {
    preferTaiwanReadings(lexicon);
    addTaiwanReadings(lexicon);
    const WordModel model(lexicon);
    const std::vector<ReadWord> words = readWords(lexicon);
    const ReadingLists lists = chooseReadings(lexicon, words);
    semnTable classes = semnTable::flat(dataBase4s2p::specialClassCount);
    WordTable table = chooseWords(words, lists, model);
    addContextRules(table, lists, classes.specialClasses[static_cast<int>(SpecialClass::plain)]);
    return {std::move(classes), multiPcodeBase(lists), std::move(table)};
}

std::set<Pcode14> speakableSyllables(const multiPcodeBase& readings) {
    std::vector<Pcode14> codes = parseSyllables("ㄧˊ ㄧˋ ㄅㄨˊ ㄅㄨˋ");
    for (const UnitReading& unit : unitReadings)
        std::ranges::copy(parseSyllables(unit.syllables), std::back_inserter(codes));
    for (std::uint16_t character = 0; character < readings.characterCount(); ++character) {
        for (std::uint8_t number = 0; readings.reading({character, number}).isSyllable(); ++number)
            codes.push_back(readings.reading({character, number}));
    }

    std::set<Pcode14> syllables(codes.begin(), codes.end());
    for (const Pcode14 code : codes) {
        if (code.tone() == Tone::third)
            syllables.insert(code.withTone(Tone::second));
    }
    return syllables;
}

} // namespace kavel::data
