// KvLogo.txt: two lines for the idle show, then the user's reminders, at most one for a day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavel {

struct NoteDate {
    int year, month, day;
};

struct NotesFile {
    static constexpr const char* fileName = "KvLogo.txt"; // in notesFolder()

    static constexpr std::size_t headerLines = 2;

    std::vector<std::string> header; // the file's first lines, as many as it has up to headerLines
    // Empty lines stand in for header lines that are not there, which the idle show reads as missing.
    std::vector<std::string> notes; // each the date in eight digits, a blank and the text

    static NotesFile parse(std::string_view text);
    std::string serialize() const;

    // Empty when the day has none.
    std::string_view noteFor(NoteDate date) const;
    // Replaces the day's note in its place, or adds one. The text becomes a single trimmed line.
    void setNote(NoteDate date, std::string_view text);
};

} // namespace kavel
