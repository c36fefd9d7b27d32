// The speech engine's message boxes.
#pragma once

#include "speech/analysis/data_base.h"
#include "speech/kvvc32.h"

namespace kavel::speech {

// Shows nothing for a number that is no error of ours.
void showError(SpeechError error);

// Tells why the tables of that data folder did not load. True when the user wants another try.
bool showTableFault(const TableFault& fault, std::string_view dataFolder);

} // namespace kavel::speech
