// The two ways to cut a text into sentences.
#include "learn/text_run.h"

#include <algorithm>

namespace kavel::learn {
namespace {

constexpr char endOfFileMark = 0x1A;
constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view sentenceMarks[] = {"，", "。", "；", "：", "！", "？",
                                              "─",  "│",  "┘",  "┌",  "（", "）"};

// A sentence without a mark is cut when another character like its last would not fit into this.
constexpr std::size_t sentenceRoom = 256;

// Moves the text up to the next mark onto the sentence. Answers that mark, or nothing without one.
std::string_view readSentence(std::string_view& text, std::string& sentence) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, charLength(text));
        text.remove_prefix(character.size());
        if (blanks.find(character) != std::string_view::npos)
            continue;
        sentence += character;
        if (std::ranges::count(sentenceMarks, character) > 0)
            return character;
        if (sentence.size() + character.size() > sentenceRoom)
            break;
    }
    return {};
}

} // namespace

void TextRun::learn(std::string_view text, const Progress& progress) {
    // Counting takes the first half of the way, learning the second; a stop in either ends the run.
    bool going = true;
    TextEvidence evidence;
    read(
        text, [&](std::size_t bytesRead) { return going = progress(bytesRead / 2); },
        [&](const Sentence& sentence) { evidence.count(sentence); });
    if (!going)
        return;
    evidence.finishCounting();
    read(
        text, [&](std::size_t bytesRead) { return progress((text.size() + bytesRead) / 2); },
        [&](const Sentence& sentence) { censor_.testAndModify(sentence, evidence); });
}

void TextRun::read(std::string_view text, const Progress& progress, const Step& step) const {
    text = text.substr(0, text.find(endOfFileMark));
    if (reader_ == Reader::sentences)
        testJoin(text, progress, step);
    else
        testNonJoin(text, progress, step);
}

void TextRun::testNonJoin(std::string_view text, const Progress& progress, const Step& step) const {
    for (std::string_view rest = text; !rest.empty() && progress(text.size() - rest.size());)
        testAndModify(rest, step);
}

// The mark that ends a sentence also opens the next, so that the engine sees it in the same setting.
void TextRun::testJoin(std::string_view text, const Progress& progress, const Step& step) const {
    std::string_view mark;
    for (std::string_view rest = text; !rest.empty() && progress(text.size() - rest.size());) {
        std::string sentence(mark);
        mark = readSentence(rest, sentence);
        if (sentence == mark)
            continue;
        for (std::string_view pieces = sentence; !pieces.empty();)
            testAndModify(pieces, step);
    }
}

// A sentence that fails does not stop the run.
void TextRun::testAndModify(std::string_view& text, const Step& step) const {
    if (const Sentence sentence = converter_.createSentence(text); !sentence.text.empty())
        step(sentence);
}

} // namespace kavel::learn
