// The lines of the .BOX file.
#include "engine/core/user/change_files.h"

#include <algorithm>

namespace kavel::engine {
namespace {

constexpr std::string_view remarkMark = "----------";
constexpr std::size_t maxKeyLength = 50;
constexpr std::size_t maxPhraseSize = 255;

std::string remark(std::string_view text) {
    return std::string(remarkMark).append(" ").append(text).append(lineEnd);
}

// Returns why the key is refused, or nothing.
std::string parseKey(std::string_view key, const UserDialect& dialect, Shorthand& shorthand) {
    const std::vector<std::string_view> characters = splitChars(key);
    std::string symbols;
    for (const std::string_view character : characters) {
        if (character.size() == 1)
            continue;
        const int number = zhuyinSymbolNumber(Big5Char::at(character));
        if (number == 0)
            return std::string(dialect.badFullWidthKey);
        symbols += static_cast<char>(number);
    }
    if (!symbols.empty() && symbols.size() != characters.size())
        return std::string(dialect.mixedKey);
    if (!symbols.empty() && !dialect.zhuyinKey.empty())
        return std::string(dialect.zhuyinKey);
    if (characters.size() > maxKeyLength)
        return "略語鍵最多 " + std::to_string(maxKeyLength) + " 個";
    shorthand.kind = symbols.empty() ? KeyKind::ascii : KeyKind::zhuyin;
    shorthand.key = symbols.empty() ? dialect.foldKey(key) : symbols;
    return {};
}

std::string phraseIn(std::string_view rest) {
    std::string phrase(rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size())));
    std::ranges::replace(phrase, '\t', ' ');
    return phrase.substr(0, phrase.find_first_of(std::string_view("\r\0", 2)));
}

} // namespace

ChangeFile<Shorthand> readShorthandChanges(std::string_view text, const UserDialect& dialect) {
    ChangeFile<Shorthand> file;
    const std::vector<std::string_view> lines = splitLines(text);
    std::string_view key;
    int refusedCount = 0;
    for (const std::string_view line : lines) {
        if (line.starts_with(remarkMark) || trimBlanks(line).empty())
            continue;
        const std::string_view ownKey = line.substr(0, line.find_first_of(std::string_view(" \t\0", 3)));
        const std::string_view rest = line.substr(ownKey.size());
        if (!ownKey.empty() || !dialect.continuesKeys)
            key = ownKey;

        Shorthand shorthand{{}, phraseIn(rest)};
        std::string reason = parseKey(key, dialect, shorthand);
        if (reason.empty() && shorthand.phrase.size() > maxPhraseSize)
            reason = "略語長度超過 " + std::to_string(maxPhraseSize) + " 字元";
        if (!reason.empty()) {
            // With its key, for the line that gave the key may have left the file.
            file.refused.append(remark(reason)).append(key).append(rest).append(lineEnd);
            ++refusedCount;
        } else if (!shorthand.phrase.empty()) {
            file.changes.push_back(std::move(shorthand));
        }
    }
    if (refusedCount != 0) {
        file.refused += remark("讀到 " + std::to_string(lines.size()) + " 行其中 " +
                               std::to_string(refusedCount) + " 行有錯");
    }
    return file;
}

} // namespace kavel::engine
