// How the user's files differ between the engines.
#pragma once

#include <string>
#include <string_view>

namespace kavel::engine {

struct UserDialect {
    // A word is filed under its syllables, which the text files spell out. Otherwise its characters
    // are their own codes.
    bool spellsWords;
    // The size byte of a word's entry in the .UDB counts the units of its block, else its words.
    bool indexCountsUnits;

    // The .BOX file.
    std::string (*foldKey)(std::string_view key);
    bool continuesKeys; // an indented line takes the key of the line before
    std::string_view badFullWidthKey;
    std::string_view mixedKey;
    std::string_view zhuyinKey; // empty where such keys are taken

    // The import of a phrase file. A longer key loses its end; its phrase begins after the separator.
    std::size_t maxImportedKey;    // in bytes
    std::size_t maxImportedPhrase; // in characters
    const char* importProgressText;
};

} // namespace kavel::engine
