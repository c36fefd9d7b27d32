// Guessing how a sentence is read, and where its words are.
#pragma once

#include "learn/lexicon.h"

namespace kavel::learn {

// A range of bytes of a sentence.
struct Extent {
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t size() const { return end - start; }
    bool covers(std::size_t position) const { return position >= start && position < end; }
};

// One character of a sentence, Chinese or ASCII.
struct Segment {
    Extent place;
    Extent word = place; // the one that it belongs to
    Pcode14 reading = {};

    bool isChinese() const { return place.size() == 2; }
    bool standsAlone() const { return isChinese() && word.size() == place.size(); }
};

struct Sentence {
    // No character starts beyond this many bytes.
    static constexpr std::size_t maxLength = 246;

    std::string text;
    std::vector<Segment> segments;

    std::string_view textOf(Extent extent) const {
        return std::string_view(text).substr(extent.start, extent.size());
    }
};

class s2pConverter {
public:
    explicit s2pConverter(const v2pLexicon& lexicon) : lexicon_(lexicon) {}

    // Takes a sentence off the front of the text: as much as fits, or up to and with a line end, a NUL or
    // a broken character, which it drops. Unless the text is empty, it gets shorter.
    Sentence createSentence(std::string_view& text) const;

private:
    void findPcodesOfLength(Sentence& sentence, std::size_t shortest, std::size_t longest) const;
    void findPcodesOfChar(Sentence& sentence) const;

    const v2pLexicon& lexicon_;
};

} // namespace kavel::learn
