// The file is four counts, the characters' readings, and a table for each length of word, whose entries
// are the text and then the readings.
#include "learn/lexicon.h"

#include <algorithm>

namespace kavel::learn {
namespace {

std::pair<std::size_t, std::string_view> orderOf(std::string_view text) {
    return {text.size(), text};
}

auto orderOfWord(const v2pLexicon::Word& word) {
    return orderOf(word.text);
}

std::size_t lengthOf(const v2pLexicon::Word& word) {
    return word.text.size() / 2;
}

} // namespace

v2pLexicon::v2pLexicon(std::vector<Pcode14> characters, std::vector<Word> words)
    : characters_(std::move(characters)), words_(std::move(words)) {
    if (!std::ranges::is_sorted(words_, {}, orderOfWord))
        std::ranges::stable_sort(words_, {}, orderOfWord);
}

std::optional<v2pLexicon> v2pLexicon::parse(ByteView bytes) {
    ByteReader in(bytes);
    std::vector<Pcode14> characters(in.u16());
    std::size_t counts[longestWord + 1] = {};
    for (std::size_t length = shortestWord; length <= longestWord; ++length)
        counts[length] = in.u16();

    for (Pcode14& reading : characters)
        reading = {in.u16()};
    std::vector<Word> words;
    for (std::size_t length = shortestWord; length <= longestWord; ++length) {
        for (std::size_t n = 0; n < counts[length] && in.ok(); ++n) {
            Word& word = words.emplace_back();
            word.text = in.text(2 * length);
            for (Pcode14& reading : std::span(word.readings).first(length))
                reading = {in.u16()};
        }
    }
    if (!in.ok())
        return std::nullopt;
    return v2pLexicon(std::move(characters), std::move(words));
}

Bytes v2pLexicon::serialize() const {
    ByteWriter out;
    out.u16(characters_.size());
    for (std::size_t length = shortestWord; length <= longestWord; ++length)
        out.u16(std::ranges::count(words_, length, lengthOf));
    for (const Pcode14 reading : characters_)
        out.u16(reading.value);
    for (const Word& word : words_) {
        out.text(word.text);
        for (const Pcode14 reading : std::span(word.readings).first(lengthOf(word)))
            out.u16(reading.value);
    }
    return out.take();
}

Pcode14 v2pLexicon::getPcode(Big5Char character) const {
    const bool isListed = character.isValid() && character.ordinal() < std::ssize(characters_);
    return isListed ? characters_[character.ordinal()] : Pcode14();
}

std::optional<v2pLexicon::Readings> v2pLexicon::getPcode(std::string_view word) const {
    const auto found = std::ranges::lower_bound(words_, orderOf(word), {}, orderOfWord);
    return found != words_.end() && found->text == word ? std::optional(found->readings) : std::nullopt;
}

} // namespace kavel::learn
