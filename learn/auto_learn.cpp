// A running control centre has an engine of its own over the same files. So it saves its votes before
// we read them, and reads ours as soon as they are saved: neither overwrites what the other has learned.
#include "learn/auto_learn.h"

#include "engine/include/records.h"
#include "learn/phonetic_line.h"
#include "learn/progress_dlg.h"
#include "learn/texts.h"
#include "learn/wizard_dlg.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"

#include <cstdio>

namespace kavel::learn {
namespace {

constexpr DWORD centreTimeoutMs = 10'000;

void tell(HWND owner, const std::wstring& text, Text caption, UINT style) {
    MessageBoxW(owner, text.c_str(), getAppTxt(caption).c_str(), style);
}

// Nothing, after telling the user why.
std::optional<v2pLexicon> loadTable(HWND owner, const std::string& path) {
    Text reason = Text::tableMissing;
    try {
        if (const std::optional<Bytes> bytes = readFile(path)) {
            if (std::optional<v2pLexicon> lexicon = v2pLexicon::parse(*bytes))
                return lexicon;
            reason = Text::tableShort;
        }
    } catch (const std::bad_alloc&) {
        reason = Text::noMemory;
    }
    const std::wstring text = fillMessage(getAppTxt(reason), {widen(path, CodePage::system)});
    tell(owner, text + getAppTxt(Text::aborted), Text::errorCaption, MB_OK);
    return std::nullopt;
}

void logOpening(const PhoneticLine& line) {
    if (line.isOpen()) {
        std::fputs(line.messages(), stderr);
    } else {
        const std::string what = narrow(getAppTxt(Text::lineNotOpened), displayCodePage());
        std::fprintf(stderr, "%s :(Inputline open Fail)\n%s\a\n", what.c_str(), line.messages());
    }
}

void tellCentre(Command command) {
    sendCommand(findCentre(), {command}, {}, centreTimeoutMs);
}

void learnFrom(HWND owner, const std::string& files, PhoneticLine& line, TextRun run) {
    tellCentre(Command::saveLearning);
    if (!line.loadUserFiles()) {
        // A run could keep none of what it learns.
        tell(owner,
             kavel::getAppTxt(widen(shownEngineMessages(line.messages()), CodePage::system)) +
                 getAppTxt(Text::aborted),
             Text::closingCaption, MB_SYSTEMMODAL | MB_ICONERROR);
        return;
    }
    const RunEnd end = showProgressDlg(owner, files, run);
    const bool saved = line.saveVotes();
    tellCentre(Command::reloadDict);

    if (!saved)
        tell(owner, getAppTxt(Text::notSaved), Text::closingCaption, MB_SYSTEMMODAL | MB_ICONERROR);
    else if (end != RunEnd::failed)
        tell(owner, getAppTxt(end == RunEnd::finished ? Text::finished : Text::cancelled),
             Text::closingCaption, MB_SYSTEMMODAL);
}

} // namespace

bool autoLearn(LearnSettings settings) {
    // The caller's window is disabled meanwhile, so that it can neither close nor start a second run.
    const HWND owner = GetActiveWindow();
    const std::string folder = installFolderOrDefault();
    const std::optional<v2pLexicon> lexicon = loadTable(owner, folder + v2pLexicon::fileName);
    if (!lexicon)
        return false;
    PhoneticLine line;
    logOpening(line);
    if (!line.isOpen())
        return false;

    const std::string files = askForFiles(owner, folder);
    if (files.empty())
        return false;
    learnFrom(owner, files, line, TextRun(*lexicon, line, settings));
    return true;
}

} // namespace kavel::learn
