// Numbers, letters, ASCII punctuation and tags, each turned into what is to be said.
#include "speech/analysis/normalize.h"

#include "speech/analysis/character_set.h"
#include "speech/analysis/numerals.h"

#include <algorithm>
#include <utility>

namespace kavel::speech {
namespace {

constexpr std::size_t outputLimit = 300;
constexpr std::size_t maxOverrides = 20;
constexpr std::size_t maxSoundKey = 5;

constexpr std::string_view wordsBeforeCodes[] = {"電話", "請電", "分機", "帳號", "公元", "西元"};
// After a count of two or three digits these say that it is a number: 11月, 25歲, 100人, 12小時, 20多歲.
constexpr std::string_view countedThings =
    "月日點時分秒歲個次天年週周名位人樓小多餘塊角本張件隻條輛頁倍層度公斤克米尺場篇份種家間台臺部杯碗"
    "瓶包盒箱雙顆片支枝首句題票趟遍回口頭匹棵朵座棟戶班隊組項巷弄";
// After these a house number is said as a number: 中山路302號, 一段302之1號.
constexpr std::string_view streets = "路街巷弄段";
// Two of these is 兩, not 二: 2個, 2人, 2點; but 2月, 2號, 2樓 and 第2 count nothing.
constexpr std::string_view countedInPairs =
    "點分秒歲個次天年週周名位人小多塊本張件隻條輛頁倍層度公斤克米尺場篇份種家間台臺部杯碗瓶包盒箱雙顆"
    "片支枝首句題票趟遍回口頭匹棵朵座棟戶班隊組項";
constexpr std::string_view asciiMarks = "?:.,!";
constexpr std::string_view big5Marks = "？：。，！";

class Normalizer {
public:
    Normalizer(std::string_view text, NumberStyle style)
        : text_(text), liang_(style.liang), numberMode_(style.asNumbers) {}

    NormalizedText run() && {
        while (position_ < text_.size() && out_.text.size() < outputLimit) {
            if (charLength(text_, position_) == 2)
                takeCharacter();
            else if (!takeTag())
                takeAscii();
        }
        return std::move(out_);
    }

private:
    std::string_view rest() const { return std::string_view(text_).substr(position_); }
    char peek(std::size_t ahead = 0) const { return ahead < rest().size() ? rest()[ahead] : '\0'; }

    // A telephone number, an account or a year follows.
    void expectCode() {
        numberMode_ = false;
        afterSingleDigits_ = false;
        spellMode_ = true;
    }

    void takeCharacter() {
        previous_ = Big5Char::at(rest());
        const bool isExtension = previous_ == "轉"_b5 && afterSingleDigits_;
        if (isExtension || std::ranges::count(wordsBeforeCodes, rest().substr(0, 4)))
            expectCode();
        out_.text += previous_.text();
        position_ += 2;
        if (std::exchange(afterSingleDigits_, false))
            numberMode_ = true;
        if (numberMode_)
            spellMode_ = false;
    }

    bool takeTag() {
        constexpr std::size_t nameLength = 4;
        const bool setsReading = rest().starts_with("/CP=") && peek(nameLength) == "ㄅ"[0];
        const bool setsSound = rest().starts_with("/CT=x") && previous_ == "自"_b5;
        if (out_.text.empty() || !(setsReading || setsSound))
            return false;

        position_ += nameLength;
        const std::string_view value = rest().substr(0, rest().find_first_of(setsReading ? "/\r\n" : "/"));
        position_ += value.size();
        if (peek() == '/' && out_.overrides.size() < maxOverrides) {
            out_.overrides.push_back({out_.text.size(), setsReading ? parseSyllable(value) : Pcode14{},
                                      std::string(setsSound ? value.substr(0, maxSoundKey) : "")});
        }
        previous_ = {};
        return true;
    }

    void takeAscii() {
        characterBefore_ = std::exchange(previous_, {});
        const bool isAreaCode = peek() == '(' && isDigit(peek(1)) && (peek(3) == ')' || peek(4) == ')');
        if (peek() == '$') {
            numberMode_ = true;
            spellMode_ = false;
        } else if (isAreaCode || equalIgnoringCase(rest().substr(0, 3), "TEL")) {
            expectCode();
        }

        const std::size_t runLength = digitRunLength();
        if (isLetter(peek(runLength)))
            spellMode_ = true;
        if (runLength > 0)
            takeDigitRun(runLength);
        else
            takeByte();
    }

    std::size_t digitRunLength() const {
        if (!isDigit(peek()) && !isDigit(peek(1)))
            return 0;
        return std::min(rest().find_first_not_of("0123456789,."), rest().size());
    }

    void takeByte() {
        if (spellMode_) {
            if (isLetter(peek()))
                out_.text += fullWidthLetter(peek()).text();
        } else if (const auto mark = asciiMarks.find(peek()); mark != asciiMarks.npos && peek(1) != peek()) {
            out_.text += big5Marks.substr(2 * mark, 2);
        }
        ++position_;
    }

    // "9:05" is a time of day, said 九點零五分; "1:75" is none.
    bool takeClockTime(std::size_t length) {
        const std::string_view hours = rest().substr(0, length);
        const std::string_view minutes = rest().substr(std::min(length + 1, rest().size()), 2);
        const bool isTime = length <= 2 && hours.find_first_not_of("0123456789") == hours.npos &&
                            peek(length) == ':' && minutes.size() == 2 && isDigit(minutes[0]) &&
                            isDigit(minutes[1]) && !isDigit(peek(length + 3)) && !spellMode_;
        const auto valueOf = [](std::string_view digits) {
            int value = 0;
            for (const char digit : digits)
                value = value * 10 + (digit - '0');
            return value;
        };
        constexpr int lastHour = 24;
        constexpr int lastMinute = 59;
        if (!isTime || valueOf(hours) > lastHour || valueOf(minutes) > lastMinute)
            return false;
        out_.text += (hours.find_first_not_of('0') == hours.size() - 1 && hours.back() == '2'
                          ? std::string("兩")
                          : numberToChinese(hours)) +
                     "點";
        if (minutes != "00")
            out_.text += (minutes[0] == '0' ? "零" : "") + numberToChinese(minutes) + "分";
        position_ += length + 3;
        return true;
    }

    void takeDigitRun(std::size_t length) {
        if (takeClockTime(length))
            return;
        // "12." numbers an item of a list, and takes the short pause of a colon.
        if (peek(length - 1) == '.')
            text_[position_ + --length] = ':';
        if (peek(length - 1) == ',')
            --length;
        const std::string_view run = rest().substr(0, length);
        position_ += length;

        if (isAmong("元"_b5, rest()))
            numberMode_ = true;
        if (run == "2" && !spellMode_ && countsPair()) {
            out_.text += "兩";
        } else if ((numberMode_ || countsSomething(run)) && !spellMode_ && length > 1) {
            out_.text += liang_ ? applyLiangRule(numberToChinese(run)) : numberToChinese(run);
        } else {
            out_.text += run;
            afterSingleDigits_ = true;
            spellMode_ = false;
        }
    }

    // The day of a month, 12號, is said as a number, and so is a house number after its street, 中山路302號;
    // 302號 alone may name a room or a bus, said digit by digit.
    bool countsSomething(std::string_view run) const {
        const Big5Char next = rest().size() >= 2 ? Big5Char::at(rest()) : Big5Char{};
        const bool isHouse = isAmong(characterBefore_, streets) && (next == "號"_b5 || next == "之"_b5);
        const bool isCount = isAmong(next, countedThings) || (next == "號"_b5 && run.size() == 2) || isHouse;
        return run.size() <= 3 && run.find_first_not_of("0123456789") == run.npos && isCount;
    }

    bool countsPair() const {
        const Big5Char next = rest().size() >= 2 ? Big5Char::at(rest()) : Big5Char{};
        const Big5Char afterNext = rest().size() >= 4 ? Big5Char::at(rest(), 2) : Big5Char{};
        const bool isGrade = next == "年"_b5 && afterNext == "級"_b5; // 2年級
        return characterBefore_ != "第"_b5 && isAmong(next, countedInPairs) && !isGrade;
    }

    std::string text_;
    std::size_t position_ = 0;
    Big5Char previous_;        // the character just before the position, if it has two bytes
    Big5Char characterBefore_; // the character just before the ASCII byte being read, if any
    NormalizedText out_;

    bool liang_;
    bool numberMode_;
    bool spellMode_ = false;
    bool afterSingleDigits_ = false; // since the last Big5 character
};

} // namespace

NormalizedText normalizeText(std::string_view text, NumberStyle style) {
    NormalizedText result = Normalizer(text, style).run();
    if (result.text.empty() || result.text.size() >= outputLimit)
        return {std::string(text), {}};
    return result;
}

void applyOverrides(std::span<const readingOverride> overrides, RecordSpan records) {
    for (const readingOverride& change : overrides) {
        const auto after = std::ranges::lower_bound(records, change.offset, {}, &phoneticRecord::offset);
        if (after == records.begin())
            continue;
        after[-1].code = change.code;
        after[-1].soundKey = change.soundKey;
    }
}

} // namespace kavel::speech
