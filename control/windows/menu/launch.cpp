// Starting utilities and opening pages.
#include "control/windows/menu/launch.h"

#include "control/app/centre.h"
#include "control/app/settings.h"
#include "control/app/timers.h"
#include "control/input/input_line.h"
#include "control/input/voice.h"
#include "control/ui/dialogs.h"
#include "control/ui/display_text.h"
#include "control/windows/menu/web_query.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"

#include <utility>

namespace kavel {
namespace {

constexpr char queryTemplateFile[] = "Utils\\ChinaBig5.tmp";
constexpr char queryPageFile[] = "ChinaBig5.htm";

void launch(const std::string& target, const std::string& argument = {}) {
    releaseApplication();
    openUrl(target, argument);
}

std::string lineText() {
    constexpr std::size_t maxBytes = 256;
    return std::string(cutBetweenChars(centre().line().getWholeText(), maxBytes));
}

} // namespace

void releaseApplication() {
    ReplyMessage(TRUE);
}

void runUtility(std::string_view name, std::string_view mode) {
    // The box that reports a failure lets further commands in.
    static bool busy = false;
    if (std::exchange(busy, true))
        return;
    guarded([&] {
        launch(std::string(name) + ".Exe",
               std::string(mode) + std::to_string(HandleToLong(centre().window())));
    });
    busy = false;
}

void openHelpItem(const HelpPage& page) {
    constexpr UINT idleShowMs = 60'000;
    restartTimer(CentreTimer::idleShow, idleShowMs);
    centre().voice().speakText(page.name);
    launch(page.path);
}

void openWebAddress(const std::string& address, const HelpPage& otherwise) {
    launch(isWebAddress(address) ? address : otherwise.path);
}

void openProductNews() {
    openWebAddress(userReg().getUrlSz("NewKavel"), help::manual);
}

void openWebDictionary() {
    const std::string utf8 = narrow(big5ToWideByTable(lineText()), CodePage::utf8);
    openWebAddress(dictionaryAddress(setting::DictURL.get(), utf8), help::webLookup);
}

void openQueryPage() {
    const std::optional<Bytes> opening = readFile(getAppDir() + queryTemplateFile);
    const std::string path = tempFolder() + queryPageFile;
    if (opening && replaceFile(path, asBytes(queryPageText(asText(*opening), lineText()))))
        launch(path);
}

} // namespace kavel
