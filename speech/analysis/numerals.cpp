// Writing a number out in Chinese numerals.
#include "speech/analysis/numerals.h"

#include "speech/analysis/character_set.h"

#include <algorithm>

namespace kavel::speech {
namespace {

constexpr std::size_t groupSize = 4;
constexpr std::size_t maxDigits = groupSize * (1 + largeUnits.size() / 2);

std::string digitsIn(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), isDigit);
    return digits;
}

std::string readSingly(std::string_view digits) {
    std::string numerals;
    for (const char digit : digits)
        numerals += numeralOf(digit).text();
    return numerals;
}

// Zeros before a digit, leading ones too, are read as one 零.
std::string readDigitGroup(std::string_view digits) {
    constexpr std::string_view places[groupSize] = {"", "十", "百", "千"};
    std::string numerals;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '0')
            continue;
        if (i > 0 && digits[i - 1] == '0')
            numerals += "零";
        numerals += numeralOf(digits[i]).text();
        numerals += places[digits.size() - 1 - i];
    }
    return numerals;
}

std::string readInteger(std::string_view digits) {
    if (digits.empty())
        return {};
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits == "0" || digits.size() > maxDigits)
        return readSingly(digits);

    std::string numerals;
    while (!digits.empty()) {
        const std::size_t groupsAfter = (digits.size() - 1) / groupSize;
        const std::string_view group = digits.substr(0, digits.size() - groupsAfter * groupSize);
        const std::string reading = readDigitGroup(group);
        numerals += reading;
        if (!reading.empty() && groupsAfter > 0)
            numerals += Big5Char::at(largeUnits, 2 * (groupsAfter - 1)).text();
        digits.remove_prefix(group.size());
    }
    return numerals.starts_with("一十") ? numerals.substr(2) : numerals;
}

} // namespace

Big5Char numeralOf(char digit) {
    return Big5Char::at("零一二三四五六七八九", 2 * (digit - '0'));
}

std::string numberToChinese(std::string_view number) {
    std::string numerals = number.starts_with('+') ? "正" : number.starts_with('-') ? "負" : "";
    const std::size_t point = number.find('.');
    numerals += readInteger(digitsIn(number.substr(0, point)));
    if (point != std::string_view::npos)
        numerals += "點" + readSingly(digitsIn(number.substr(point)));
    return numerals;
}

std::string applyLiangRule(std::string numerals) {
    for (std::size_t i = 0; i < numerals.size(); i += 2) {
        const Big5Char next = Big5Char::at(numerals, i + 2);
        if (isAmong(Big5Char::at(numerals, i), "二貳") &&
            (isAmong(next, "百佰千仟") || (i == 0 && isAmong(next, largeUnits))))
            numerals.replace(i, 2, "兩");
    }
    return numerals;
}

} // namespace kavel::speech
