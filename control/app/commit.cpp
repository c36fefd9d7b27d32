// Converting finished text and queueing it for the IME module.
#include "control/app/commit.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/output_text.h"
#include "control/input/voice.h"
#include "support/protocol/commands.h"
#include "support/win/code_page.h"

#include <algorithm>
#include <utility>

namespace kavel {
namespace {

constexpr std::size_t longRecord = 128;
constexpr std::size_t shortRecord = 80;
constexpr UINT deliveryTimeoutMs = 5000;

bool isFocusInEditControl() {
    GUITHREADINFO foreground{};
    foreground.cbSize = sizeof foreground;
    wchar_t className[MAX_PATH] = {};
    if (GetGUIThreadInfo(0, &foreground))
        GetClassNameW(foreground.hwndFocus, className, MAX_PATH);
    const wchar_t* separator = wcsrchr(className, L'\\');
    return lstrcmpiW(separator ? separator + 1 : className, L"EDIT") == 0;
}

// The speech engine reads a character by its neighbours; the table knows only its main reading.
std::vector<std::string> readingsOfText(std::string_view run) {
    const std::vector<std::string_view> characters = splitChars(run);
    std::vector<Pcode14> syllables = parseSyllables(centre().voice().getPhoneticText(run).value_or(""));
    if (syllables.size() != characters.size()) {
        const CharTables& tables = centre().tables();
        syllables.clear();
        for (const std::string_view character : characters)
            syllables.push_back(tables.base().pcode(tables.soundAlikes().map(Big5Char::at(character))));
    }
    std::vector<std::string> readings(syllables.size());
    std::ranges::transform(syllables, readings.begin(), zhuyinText);
    return readings;
}

OutputSources outputSources() {
    return {.toUtf16 = [](Big5Char character) { return centre().tables().toUtf16(character); },
            .toSimplifiedUtf16 =
                [](Big5Char character) { return centre().tables().toSimplifiedUtf16(character); },
            .readings = readingsOfText,
            .toneStyle = setting::ShowTone.isOn() ? ToneStyle::mark : ToneStyle::digit,
            .keepsSymbolsInBraille = readCountry() == countryTaiwan};
}

// An application that does not answer in time fetches its text when it goes on.
void announceRecords() {
    const HWND imeWindow = windowFromLong(sharedState().imeUiWnd);
    if (imeWindow && !SendMessageTimeoutW(imeWindow, WM_IMEUI_TEXT, messageMarker, 0, SMTO_ABORTIFHUNG,
                                          deliveryTimeoutMs, nullptr))
        PostMessageW(imeWindow, WM_IMEUI_TEXT, messageMarker, 0);
}

} // namespace

void commitTextToFocus(std::string_view text, Backslash backslash) {
    if (text.empty())
        return;
    const OutputCode code = setting::OCodePg.get();
    const std::size_t recordSize =
        code <= OutputCode::traditional || isFocusInEditControl() ? longRecord : shortRecord;
    const std::string units = convertForOutput(text, code, outputSources());
    const RecordForm form = recordFormOf(static_cast<int>(code));
    for (const std::string& record : cutIntoRecords(units, form, recordSize, backslash)) {
        if (queueTextRecord(sharedState(), record))
            announceRecords();
    }
}

int imeApBase::sendKey(short value, short, short last) {
    if (last)
        commitTextToFocus(std::exchange(released_, {}));
    else
        released_ += static_cast<char>(value);
    return 1;
}

} // namespace kavel
