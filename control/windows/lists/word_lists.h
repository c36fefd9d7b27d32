// The pop-ups that list words and phrases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavel {

// The shorthand phrases whose keys fit, in which * and ? are wild. A single match is typed at once,
// unless the keys begin with *.
void openPhraseEditorFor(std::string_view keys);

// The words of the user's own dictionary.
void openVocabWnd();

// The words that sound like the one at the cursor. False when there are none.
bool openHomophoneWnd();
// The words on its page; none while it is closed.
std::vector<std::string> shownHomophones();

// Adds the words that end at the cursor to the user's dictionary, or deletes them from it.
void openWordPopup();

} // namespace kavel
