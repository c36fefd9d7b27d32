// What the control centre owns, talk mode, and the change of input method.
#include "control/app/centre.h"

#include "control/app/centre_host.h"
#include "control/app/centre_wnd.h"
#include "control/app/char_tables.h"
#include "control/app/commit.h"
#include "control/app/engine_link.h"
#include "control/app/input_settings.h"
#include "control/app/last_words.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/input_line.h"
#include "control/input/input_options.h"
#include "control/tables/descriptors.h"
#include "control/ui/dialogs.h"
#include "control/ui/input.h"
#include "control/voice/speech_link.h"
#include "control/windows/kpad_wnd.h"
#include "engine/include/records.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/shell.h"

#include <array>

namespace kavel {
namespace {

Centre* theCentre = nullptr;

struct InputMethod {
    std::unique_ptr<tblBase> mainTable;
    std::unique_ptr<tblBase> extTable = {};
    std::unique_ptr<kavelIME> line = {};
};

InputMethod tablesOf(InputKind kind) {
    switch (kind) {
    case InputKind::pinyin:
        return {std::make_unique<PyTable>(), std::make_unique<PyExtTable>()};
    case InputKind::cangjie:
        return {std::make_unique<CjTable>(), std::make_unique<CjExtTable>()};
    case InputKind::phrases:
        return {std::make_unique<UddTable>(getUddName())};
    default:
        return {std::make_unique<PhTable>(), std::make_unique<PhExtTable>()};
    }
}

// What could not be saved stays with the engine, which tries again at the next save.
void reportUnsavedLearning(const kvDLL& link) {
    showWideMsgBox("學習結果無法儲存，請檢查這個檔案所在的資料夾：\n" + link.getCustBaseName() + ".LRN",
                   MB_ICONERROR);
}

// A damaged file of the user's is left alone, and the user is told which.
void reportUserFileTrouble(kvDLL& link) {
    if (const std::optional<std::string> trouble = link.takeUserFileTrouble())
        showWideMsgBox(trimBlanks(shownEngineMessages(*trouble)), MB_ICONERROR);
}

} // namespace

struct Centre::Parts {
    CharTables tables;
    InputOptions options;
    CentreHost host;
    imeApBase client;
    kvphDLL phoneticLink;
    kvbfDLL shapeLink;
    speechLink voice;
    InputMethod method;
    CentreWnd window;
    std::string noteForTalk;

    kvDLL& linkOf(InputKind kind) {
        return usesPhoneticEngine(kind) ? static_cast<kvDLL&>(phoneticLink) : shapeLink;
    }
    std::array<kvDLL*, 2> links() { return {&phoneticLink, &shapeLink}; }
};

Centre::Centre() : parts_(std::make_unique<Parts>()) {
    theCentre = this;
    setUiHost(&parts_->host);
}

Centre::~Centre() {
    setUiHost(nullptr);
    parts_->window.destroy();
}

Centre& centre() {
    return *theCentre;
}

kavelIME& Centre::line() {
    return *parts_->method.line;
}

kvDLL& Centre::link() {
    return parts_->linkOf(inputKind());
}

kvphDLL& Centre::phoneticLink() {
    return parts_->phoneticLink;
}

InputKind Centre::inputKind() const {
    return parts_->method.line->inputKind();
}

Voice& Centre::voice() {
    return parts_->voice;
}

CharTables& Centre::tables() {
    return parts_->tables;
}

InputOptions& Centre::options() {
    return parts_->options;
}

HWND Centre::window() const {
    return parts_->window.getHwnd();
}

CentreWnd& Centre::centreWnd() {
    return parts_->window;
}

bool Centre::syncTalk() {
    if (link().isOpen())
        return true;
    if (isQuitting())
        return false;
    const WaitCursor wait;
    std::optional<std::string> failure = link().openInputLine(parts_->client);
    // Where the shape-code engine opens no line, the phonetic one serves in Zhuyin for the time being.
    // The choice stays as the user made it, for when its engine opens again.
    if (failure && !usesPhoneticEngine(inputKind()) && !switchInputKind(InputKind::zhuyin)) {
        const std::string reason = "輸入行開啟失敗（" + std::string(parts_->shapeLink.dllName()) + "）：" +
                                   std::string(trimBlanks(shownEngineMessages(*failure)));
        failure = link().openInputLine(parts_->client);
        if (!failure)
            parts_->noteForTalk = reason + "，這次先用注音輸入";
    }
    if (failure) {
        showMessageAndQuit("\n\n輸入行開啟失敗（" + std::string(link().dllName()) + "）\n\n" + *failure);
        return false;
    }
    inputWindow().setVisible(true);
    loadImeSettings();
    centreWnd().followImeWindow();
    SendNotifyMessageW(windowFromLong(sharedState().imeUiWnd), WM_IMEUI_SHARED, messageMarker, 0);
    reportUserFileTrouble(link());
    if (!parts_->noteForTalk.empty())
        showComplaint(std::exchange(parts_->noteForTalk, {}));
    return true;
}

void Centre::tellWhenTalking(std::string text) {
    parts_->noteForTalk = std::move(text);
}

void Centre::endTalk() {
    for (kvDLL* link : parts_->links()) {
        if (!link->closeKavelInputLine())
            reportUnsavedLearning(*link);
    }
    line().resetAndRedraw();
}

void Centre::saveLearning() {
    for (kvDLL* link : parts_->links()) {
        if (!link->saveHeuristic())
            reportUnsavedLearning(*link);
    }
}

void Centre::reloadUserFiles() {
    for (kvDLL* link : parts_->links()) {
        link->loadUserDict(true);
        reportUserFileTrouble(*link);
    }
    if (inputKind() == InputKind::phrases) {
        // In place, so that the line keeps its text. A file that does not load leaves the old phrases.
        if (UddTable phrases(getUddName()); phrases.load(getAppPath()) == TableStatus::loaded)
            line().mainTable().assign(phrases.entries());
        line().resetAndRedraw();
    }
    loadImeSettings();
}

bool Centre::openPhoneticLink() {
    return !parts_->phoneticLink.openInputLine(parts_->client);
}

std::optional<std::string> Centre::switchInputKind(InputKind kind) {
    InputMethod method = tablesOf(kind);
    const std::string folder = getAppPath();
    const WaitCursor wait;
    if (const TableStatus status = method.mainTable->load(folder); status != TableStatus::loaded)
        return tableStatusText(status, method.mainTable->pathIn(folder));
    // Without its extension a table still types all of standard Big5.
    if (method.extTable)
        method.extTable->load(folder);
    method.line = makeInputLine(kind, {parts_->linkOf(kind), parts_->host, parts_->voice, parts_->options,
                                       *method.mainTable, method.extTable.get()});

    const bool wasTalking = parts_->method.line && link().isOpen();
    if (wasTalking)
        endTalk();
    std::swap(parts_->method, method);
    if (wasTalking)
        syncTalk();
    return std::nullopt;
}

Keystroke Centre::keystroke(std::uint16_t key, std::int32_t keyData) const {
    const Modifiers heldNow{.shift = isShiftHeld(), .alt = GetAsyncKeyState(VK_MENU) < 0};
    return keystrokeOf(key, keyData, heldNow, parts_->options.capsLock);
}

bool Centre::onLineKey(std::uint16_t key, std::int32_t keyData) {
    return onLineKey(keystroke(key, keyData));
}

bool Centre::onLineKey(Keystroke key) {
    if (!syncTalk())
        return false;
    if (key.isEscape() && sharedState().speaking) {
        voice().stopSpeech();
        return true;
    }
    options().caseSwap = sharedState().caseSwap == 1;
    return line().onKey(key);
}

} // namespace kavel
