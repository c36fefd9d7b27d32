// The windows that look up the character at the cursor: the lookup lists, the idiom window, the
// key-mapping window and the reading list.
#pragma once

#include "control/input/keystroke.h"
#include "control/input/kinds.h"

namespace kavel {

// Builds the objects; their windows are created with the others.
void createLookupWindows();
void destroyLookupWindows();

// The list for the character at the cursor: the symbol table for a symbol; else, by the setting Parloon,
// the characters by their strokes or those of a near sound or code.
void openLookupList();

// Builds the key-mapping window for that code.
void setupInputKind(InputKind kind, MapId mapId);
// Takes the key-mapping window off the screen until the line next changes.
void hideKeyMap();

// Makes Up open the characters by their strokes from now on. A key map that is shown would cover the
// list, so it is switched off.
void switchLookupToStrokes();

// Each switches its window, and stores its setting. One whose table does not load stays off.
void toggleIdiomWindow();
void toggleReadingList();

// After every change of the line.
void lookupsFollowLine();
enum class Focus { atCursor, lastTyped };
// Another character is the one to look up.
void refreshLookups(Focus focus);
// Closes the idiom window unless the key is one of its own; true when it took the key.
bool offerKeyToIdioms(Keystroke key);

} // namespace kavel
