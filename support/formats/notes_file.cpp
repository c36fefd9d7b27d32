// Reader and writer of the reminders.
#include "support/formats/notes_file.h"

#include "support/text/big5.h"

#include <algorithm>
#include <cstdio>

namespace kavel {
namespace {

std::string keyOf(NoteDate date) {
    char key[40];
    std::snprintf(key, sizeof key, "%04d%02d%02d", date.year, date.month, date.day);
    return key;
}

auto findNote(auto& notes, const std::string& key) {
    return std::ranges::find_if(notes, [&](const std::string& note) { return note.starts_with(key); });
}

} // namespace

NotesFile NotesFile::parse(std::string_view text) {
    NotesFile file;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < headerLines)
            file.header.emplace_back(lines[i]);
        else if (!trimBlanks(lines[i]).empty())
            file.notes.emplace_back(lines[i]);
    }
    return file;
}

std::string NotesFile::serialize() const {
    // A short header would take the first note for its last line when the file is read again.
    std::string text;
    for (std::size_t i = 0; i < std::max(header.size(), headerLines); ++i)
        text += (i < header.size() ? header[i] : "") + "\r\n";
    for (const std::string& note : notes)
        text += note + "\r\n";
    return text;
}

std::string_view NotesFile::noteFor(NoteDate date) const {
    const std::string key = keyOf(date);
    const auto note = findNote(notes, key);
    return note == notes.end() ? "" : std::string_view(*note).substr(std::min(key.size() + 1, note->size()));
}

void NotesFile::setNote(NoteDate date, std::string_view text) {
    const std::string key = keyOf(date);
    std::string line = key;
    for (const std::string_view part : splitLines(trimBlanks(text)))
        line.append(" ").append(part);
    if (const auto note = findNote(notes, key); note != notes.end())
        *note = line;
    else
        notes.push_back(line);
}

} // namespace kavel
