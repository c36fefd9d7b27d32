// Learning from the text of one file.
#pragma once

#include "learn/censor.h"

#include <functional>

namespace kavel::learn {

enum class Reader {
    lines,     // each line on its own
    sentences, // from one punctuation mark to the next, across line ends and without blanks
};

struct LearnSettings {
    Reader reader = Reader::lines;
    CorrectionOdds odds = {};
};

class TextRun {
public:
    // Hears before each sentence how many bytes have been read, and answers false to stop the run.
    using Progress = std::function<bool(std::size_t bytesRead)>;

    TextRun(const v2pLexicon& lexicon, LearningLine& line, LearnSettings settings)
        : reader_(settings.reader), converter_(lexicon), censor_(line, settings.odds) {}

    // The text is read twice: for the evidence of its words, and to learn them. What is heard of the
    // two readings together runs once from 0 to the size of the text.
    void learn(std::string_view text, const Progress& progress);

private:
    using Step = std::function<void(const Sentence&)>;

    void read(std::string_view text, const Progress& progress, const Step& step) const;
    void testNonJoin(std::string_view text, const Progress& progress, const Step& step) const;
    void testJoin(std::string_view text, const Progress& progress, const Step& step) const;
    void testAndModify(std::string_view& text, const Step& step) const;

    Reader reader_;
    s2pConverter converter_;
    kavelCensor censor_;
};

} // namespace kavel::learn
