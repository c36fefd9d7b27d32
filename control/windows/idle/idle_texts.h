// What the idle show has to say, and how a text scrolls through the line.
#pragma once

#include "support/formats/notes_file.h"

#include <optional>

namespace kavel {

enum class Greetings { no, yes };

// The file's two first lines, or ours where it lacks them, and the day's note. None is empty.
std::vector<std::string> idleTexts(const NotesFile& file, NoteDate today, std::string_view productName,
                                   Greetings greetings);

struct ScrollFrame {
    int column;
    std::string text; // the whole characters that are in view

    bool operator==(const ScrollFrame&) const = default;
};

// At step 0 the text starts in the last column. Nothing once it has left by the first.
std::optional<ScrollFrame> scrollFrame(std::string_view text, int columns, int step);

} // namespace kavel
