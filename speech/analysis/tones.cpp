// Word positions and tone changes.
#include "speech/analysis/tones.h"

#include "speech/analysis/character_set.h"
#include "speech/analysis/numerals.h"

namespace kavel::speech {
namespace {

using enum WordPosition;

// A third tone changes before these as if they were part of its word.
constexpr std::string_view suffixes = "卡史法者品展島酒組場港感裡網廠獎險館檔黨";

bool bothThird(const phoneticRecord& a, const phoneticRecord& b) {
    return a.hasTone(Tone::third) && b.hasTone(Tone::third);
}

void takeSecondTone(phoneticRecord& record) {
    record.code = record.code.withTone(Tone::second);
}

bool isPoint(Big5Char numeral) {
    return numeral == middleDot || numeral == "．"_b5;
}

Pcode14 readingAsNumeral(Big5Char numeral, Pcode14 otherwise) {
    if (isPoint(numeral))
        return parseSyllable("ㄉㄧㄢˇ");
    constexpr std::pair<Big5Char, std::string_view> readings[] = {
        {"參"_b5, "ㄙㄢ"}, {"陸"_b5, "ㄌㄧㄡˋ"}, {"○"_b5, "ㄌㄧㄥˊ"}};
    for (const auto& [character, reading] : readings) {
        if (character == numeral)
            return parseSyllable(reading);
    }
    return otherwise;
}

void numeralWord(Big5Char firstNumeral, RecordSpan word, ToneChange toneChange) {
    if (word.size() > 1 && isAmong(firstNumeral, "一壹１"))
        word[0].code = toneBeforeNext(word[0].code, word[1].code);
    setWordFlags(word, toneChange);
}

void groupNumeralGroup(std::string_view numerals, RecordSpan records, ToneChange toneChange) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (isAmong(Big5Char::at(numerals, 2 * i), "百佰十拾")) {
            numeralWord(Big5Char::at(numerals), records.first(i + 1), toneChange);
            records = records.subspan(i + 1);
            break;
        }
    }

    // Four digits are said as two and two, five as two and three, more in fours from the right.
    constexpr std::size_t longest = 4;
    if (records.size() == longest || records.size() == longest + 1) {
        setWordFlags(records.first(2), toneChange);
        records = records.subspan(2);
    }
    for (; records.size() > longest; records = records.first(records.size() - longest))
        setWordFlags(records.last(longest), toneChange);
    setWordFlags(records, toneChange);
}

} // namespace

void setWordFlags(RecordSpan word, ToneChange toneChange) {
    if (word.empty())
        return;
    for (phoneticRecord& record : word)
        record.position = inner;
    word.front().position = first;
    word.back().position = word.size() == 1 ? alone : last;

    for (std::size_t i = word.size() - 1; i > 0 && toneChange == ToneChange::on; --i) {
        if (bothThird(word[i - 1], word[i]))
            takeSecondTone(word[i - 1]);
    }
}

Pcode14 toneBeforeNext(Pcode14 code, Pcode14 next) {
    const bool beforeFourth = next.isSyllable() && next.tone() == Tone::fourth;
    return code.isSyllable() ? code.withTone(beforeFourth ? Tone::second : Tone::fourth) : code;
}

void readNumeralRun(std::string_view numerals, RecordSpan records, ToneChange toneChange) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Big5Char numeral = Big5Char::at(numerals, 2 * i);
        records[i].code = readingAsNumeral(numeral, records[i].code);
        if (!isAmong(numeral, largeUnits) && !isAmong(numeral, "點千仟") && !isPoint(numeral))
            continue;
        const std::size_t length = i - start;
        if (length <= 1 && i > 0) {
            numeralWord(Big5Char::at(numerals, 2 * start), records.subspan(start, length + 1), toneChange);
        } else {
            groupNumeralGroup(numerals.substr(2 * start), records.subspan(start, length), toneChange);
            records[i].position = alone;
        }
        start = i + 1;
    }
    groupNumeralGroup(numerals.substr(2 * start), records.subspan(start), toneChange);
}

void changeTonesAcrossWords(RecordSpan records, ToneChange toneChange) {
    for (auto i = std::ssize(records) - 2; i >= 0; --i) {
        phoneticRecord& left = records[i];
        phoneticRecord& right = records[i + 1];
        if (!left.code.isSyllable() || !right.code.isSyllable())
            continue;

        const bool followsSingle = i > 0 && records[i - 1].position == alone;
        if (!followsSingle && right.position == alone && right.hasTone(Tone::neutral)) {
            right.position = last;
            left.position = left.position == last ? inner : first;
        } else if (toneChange == ToneChange::on && bothThird(left, right)) {
            const bool besideFourth = (i > 0 && records[i - 1].hasTone(Tone::fourth)) ||
                                      (i + 2 < std::ssize(records) && records[i + 2].hasTone(Tone::fourth));
            const bool leansOnNext =
                left.position == alone && right.position == first && !followsSingle && !besideFourth;
            const bool takesSuffix = left.position == last && right.position == alone &&
                                     (right.character < "一"_b5 || isAmong(right.character, suffixes));
            if (leansOnNext || takesSuffix)
                takeSecondTone(left);
        }
    }
}

void markPhrases(RecordSpan records, ToneChange toneChange) {
    std::size_t singles = 0;
    for (std::size_t i = 0; i <= records.size(); ++i) {
        const bool isBreak = i == records.size() || !records[i].code.isSyllable();
        if (!isBreak && records[i].position == alone) {
            ++singles;
            continue;
        }
        if (singles >= 2)
            setWordFlags(records.subspan(i - singles, singles), toneChange);
        else if (singles == 1 && isBreak)
            records[i - 1].position = last;
        singles = 0;
    }
}

} // namespace kavel::speech
