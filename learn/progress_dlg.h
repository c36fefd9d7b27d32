// The dialog inside which the files are read.
#pragma once

#include "learn/text_run.h"

#include <windows.h>

namespace kavel::learn {

enum class RunEnd {
    finished,
    cancelled,
    failed, // and the user has been told
};

// Learns from a file, or from every file that matches a pattern with "*." in it.
RunEnd showProgressDlg(HWND owner, const std::string& files, TextRun& run);

} // namespace kavel::learn
