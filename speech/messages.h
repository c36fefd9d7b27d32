// The speech engine's message boxes.
#pragma once

#include "speech/analysis/data_base.h"
#include "speech/analysis/user_dictionary.h"
#include "speech/kvvc32.h"

namespace kavel::speech {

// Shows nothing for a number that is no error of ours.
void showError(SpeechError error);

// What the user is told of the dictionary that took the place of the one asked for, or that there was
// none: the words then last as long as the process. Empty when all is well.
std::wstring userDicNotice(const UserDicFile& file, std::string_view askedName);
void showNotice(const std::wstring& text);

// Tells why the tables of that data folder did not load. True when the user wants another try.
bool showTableFault(const TableFault& fault, std::string_view dataFolder);

} // namespace kavel::speech
