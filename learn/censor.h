// Types a sentence into the engine by its readings, and corrects the conversion as a user would, until
// it is the sentence again. The engine learns only those corrections that the text's own evidence bears
// out, and then the whole word of the text.
#pragma once

#include "learn/evidence.h"
#include "learn/learning_line.h"

#include <random>

namespace kavel::learn {

// How often, in a hundred chances, a correction is more than confirming the one wrong character.
struct CorrectionOdds {
    unsigned joinPercentage = 0; // a word that the engine joined across the sentence's own is broken
    unsigned wordPercentage = 0; // the character's whole word is confirmed
};

struct Corrections {
    int breaks = 0;
    int words = 0;
    int characters = 0;
    int learned = 0; // of the words and characters
    // status::refused when the sentence cannot be reached; else what the engine said.
    short result = status::ok;
};

class kavelCensor {
public:
    kavelCensor(LearningLine& line, CorrectionOdds odds);

    Corrections testAndModify(const Sentence& sentence, const TextEvidence& evidence);

private:
    short input(const Sentence& sentence);
    short type(const Sentence& sentence, const Segment& segment);
    short correct(const Sentence& sentence, const TextEvidence& evidence, const Conversion& conversion,
                  Corrections& made);
    bool draw(unsigned percentage);

    LearningLine& line_;
    CorrectionOdds odds_;
    std::minstd_rand random_;
};

} // namespace kavel::learn
