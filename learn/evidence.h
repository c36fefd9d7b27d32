// What a text says about its own words: for each sound, how often each of its words and single
// characters stands there. A word is worth learning from the text only where the text writes that
// sound so more often than in all other ways together, since a learned word takes the sound over.
//
// Names and other words that the table of readings lacks are runs of single characters to it. Of such a
// run, two to four characters are a word of the text when they come again and again, and not always
// with the same character beside them, nor with the same word where the run ends: else they are only
// part of something longer.
//
// A character of a run may as well be a piece of a name that the table lacks as a word of its own. It
// says what its sound is alone only where it is not part of something: of a word of the text that it
// favours, of more characters than a word holds that the text repeats as they stand, or of characters
// that it repeats always beside the same word. There it speaks for that, and for no other use of its
// sound. Elsewhere it speaks for itself only if the text also writes it as a word of its own, alone
// between words of the table; else it is a piece of something that the table lacks, and counts for no
// character of its sound, while it still counts against them all, since a character learned for that
// sound would take it over. So the 尼 of many foreign names, each too rare to be a word of the text,
// does not make 尼 the user's word for ㄋㄧˊ, nor does 利 in them let 立 take ㄌㄧˋ over.
#pragma once

#include "learn/sentence.h"

#include <map>
#include <optional>
#include <set>

namespace kavel::learn {

class TextEvidence {
public:
    // A word is learned from a text that has it at least so often.
    static constexpr int leastCount = 2;

    // Counts the words of the sentence, as its reading was guessed.
    void count(const Sentence& sentence);
    // Once every sentence of the text is counted: weighs the characters of its runs, which only then
    // are known to stand alone or not.
    void finishCounting();
    // Whether the text favours the sentence's word of that extent, which is one of those counted.
    bool favours(const Sentence& sentence, Extent word) const;
    // The longest word of the text that the table lacks, among the single characters around that one,
    // when the text favours it.
    std::optional<Extent> favouredRunWord(const Sentence& sentence, const Segment& character) const;

private:
    using Sound = std::vector<Pcode14>;

    // The characters of a run, as the text writes them, and their readings.
    struct Run {
        std::string text;
        Sound sound;
    };

    // The readings of a word, or nothing for one that lacks a reading or is no word of its sentence.
    static std::optional<Sound> soundOf(const Sentence& sentence, Extent word);
    // The characters of the sentence that stand alone, in runs, with no reading missing.
    static std::vector<std::span<const Segment>> runsOf(const Sentence& sentence);
    // The word of the sentence that stands before (side -1) or after (+1) the run, if one with readings does.
    static std::optional<std::string> wordBeside(const Sentence& sentence, std::span<const Segment> run,
                                                 int side);
    bool isRunWord(std::string_view text) const;
    // Whether the piece of a run, wherever the text writes it, has the same word beside it.
    bool isAlwaysBesideWord(std::string_view text) const;
    // Whether the text favours that piece of a run as a word of its own.
    bool favoursRunWord(std::string_view text, const Sound& sound) const;
    // Whether the character at that place of the run belongs to something that the text repeats.
    bool isPartOfRepeat(const Run& run, std::size_t character) const;
    int countOf(const Sound& sound, std::string_view form) const;
    int allOf(const Sound& sound) const;

    std::map<Sound, std::map<std::string, int, std::less<>>> counts_;
    // The pieces of runs, of two to one more than the longest word's characters.
    std::map<std::string, int, std::less<>> pieces_;
    std::map<std::string, std::set<std::string>, std::less<>> longerPieces_;
    // For a piece that begins or ends a run: how often each word stands beside it there, after < or >.
    std::map<std::string, std::map<std::string, int>, std::less<>> wordsBeside_;
    std::map<Sound, int> piecesOfSound_;
    // The characters that the text writes alone outside runs, between words or marks.
    std::set<std::string, std::less<>> wordsAlone_;
    // Of each sound: the characters of runs that the text writes nowhere alone.
    std::map<Sound, int> runCharacters_;
    // Till they are weighed.
    std::vector<Run> runs_;
};

} // namespace kavel::learn
