// What the wizard says.
#pragma once

#include <string>

namespace kavel::learn {

enum class Text {
    prompt = 100,
    introduction1,
    introduction2,
    introduction3,
    introduction4,

    browse = 200,
    ok,
    cancel,
    wizardTitle,
    pleaseWait,

    tableMissing = 300,
    tableShort,
    noMemory,
    aborted,
    errorCaption,
    lineNotOpened,
    browseTitle,
    browseFilter,

    reading = 309,
    fileNotOpened,
    fileDone,
    finished,
    cancelled,
    closingCaption,
    notSaved,
};

// In the characters that the setting DCodePg asks for.
std::wstring getAppTxt(Text text);

} // namespace kavel::learn
