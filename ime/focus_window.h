// What kind of window has the keyboard.
#pragma once

namespace kavel::ime {

enum class TargetKind {
    none,
    ordinary,
    browserDocument, // must not be told that a composition starts
    drawsOwnCaret,   // the system caret says nothing about where text goes
};

TargetKind detectTargetWindow();

} // namespace kavel::ime
